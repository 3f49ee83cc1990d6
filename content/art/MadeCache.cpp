/*
 * Saves the results of slow makers to files and answers later requests from them. A load looks for
 * an entry first; on a miss it runs the maker, writes the result through Store and returns it,
 * while Fetch is the matching way in and checks an entry before its payload is parsed. Writers and
 * readers must handle the same fields in the same order, since the bytes carry no field names. An
 * atlas uses two entries, one for its frames and one for its pictures, so that a hit on the frames
 * can put off the pictures.
 */
#include "content/art/MadeCache.h"

#include "bd/MadeCacheKey.h"
#include "engine/files/Files.h"
#include "engine/resources/Prefetch.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace bd {

namespace {

constexpr char kMagic[8] = {'B', 'D', 'M', 'A', 'D', 'E', '1', '\0'};
// The kind is stored after the full key. A file's name depends on the key alone, so two kinds
// under one key would share a file and overwrite each other; the kind check turns such a mix-up
// into a miss.
constexpr uint32_t kPictures = 1, kSamples = 2, kFrames = 3;
// Larger files are not read back (made again instead).
constexpr size_t kMaxEntryBytes = size_t(128) << 20;
constexpr uint32_t kMaxSide = 8192;

std::atomic<int> g_made{0};
std::atomic<int> g_read{0};

// 64-bit hash of the bytes, eight at a time.
uint64_t Hash(const uint8_t* data, size_t size, uint64_t h = 0x9e3779b97f4a7c15ull) {
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        // A product carries changes only toward higher bits; the shift below brings them back
        // down. A 20-byte input takes two rounds here and four single bytes after.
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ data[i]) * 0x100000001b3ull;
    h ^= size;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

uint64_t Hash(std::string_view text) {
    return Hash(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The full key of an entry: the maker's inputs, the game's version and the makers' sources.
std::string FullKey(std::string_view key) {
    // A new BD_MADE_CACHE_KEY changes the file names, so older entries are no longer found;
    // nothing here deletes them.
    return std::string(key) + "|" + BD_MADE_CACHE_KEY;
}

class Writer {
public:
    void U32(uint32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    void Text(std::string_view s) {
        U32(static_cast<uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    std::vector<uint8_t> bytes;
};

// Walks over bytes it does not own, so the buffer must outlive it. A read is checked against what
// is left before anything is copied. After a false the position may lie past a text's length
// field, so callers give up at the first one.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}
    bool U32(uint32_t& v) { return Raw(&v, 4); }
    bool F32(float& v) { return Raw(&v, 4); }
    bool Text(std::string& s) {
        uint32_t n = 0;
        if (!U32(n) || n > Left()) return false;
        s.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return true;
    }
    bool Raw(void* out, size_t n) {
        if (n > Left()) return false;
        std::memcpy(out, p_, n);
        p_ += n;
        return true;
    }
    size_t Left() const { return static_cast<size_t>(end_ - p_); }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// An entry is: magic, the hash of the rest, then the full key, the kind and the payload.
void Store(std::string_view key, const Writer& body) {
    const std::string path = MadeCache::EntryPath(key);
    // Covers the key, kind and payload but not the magic. In the file the body follows 16 bytes: 8
    // of magic and 8 of hash.
    const uint64_t hash = Hash(body.bytes.data(), body.bytes.size());
    std::vector<uint8_t> file(sizeof kMagic + 8 + body.bytes.size());
    std::memcpy(file.data(), kMagic, sizeof kMagic);
    std::memcpy(file.data() + sizeof kMagic, &hash, 8);
    std::memcpy(file.data() + sizeof kMagic + 8, body.bytes.data(), body.bytes.size());
    const Files data = Files::Data();
    // Failing to write costs only a remake later, as the caller already holds the result.
    if (!data.MakeFolder(std::string(MadeCache::kFolder))) return;
    data.WriteBytes(path, file);
}

// The file of an intact entry of `key` and `kind`, positioned at its payload; none when there is no
// entry or it cannot be trusted.
std::optional<std::vector<uint8_t>> Fetch(std::string_view key, uint32_t kind, size_t& payload) {
    std::string why;
    auto file = Files::Data().ReadBytes(MadeCache::EntryPath(key), kMaxEntryBytes, &why);
    // The size is tested first because the magic and the hash are read from the first 16 bytes.
    if (!file || file->size() < sizeof kMagic + 8 || std::memcmp(file->data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    uint64_t hash = 0;
    std::memcpy(&hash, file->data() + sizeof kMagic, 8);
    const size_t body = sizeof kMagic + 8;
    if (Hash(file->data() + body, file->size() - body) != hash) return std::nullopt;
    Reader r(file->data() + body, file->size() - body);
    std::string stored;
    uint32_t storedKind = 0;
    // The file name is a 64-bit hash, so two keys could meet in one file; comparing the stored
    // full key settles which one it is.
    if (!r.Text(stored) || stored != FullKey(key) || !r.U32(storedKind) || storedKind != kind)
        return std::nullopt;
    // An offset from the file's start: with a full key of 20 bytes it is 16 + 4 + 20 + 4 = 44.
    payload = file->size() - r.Left();
    return file;
}

std::optional<MadeCache::Pictures> ReadPictures(std::string_view key) {
    size_t at = 0;
    auto file = Fetch(key, kPictures, at);
    if (!file) return std::nullopt;
    Reader r(file->data() + at, file->size() - at);
    uint32_t count = 0;
    // A picture takes at least 12 bytes, so a count above the bytes left is impossible and is
    // refused before the vector is sized from it.
    if (!r.U32(count) || count > r.Left()) return std::nullopt;
    MadeCache::Pictures out(count);
    for (auto& [name, img] : out) {
        uint32_t w = 0, h = 0;
        if (!r.Text(name) || !r.U32(w) || !r.U32(h) || w > kMaxSide || h > kMaxSide) return std::nullopt;
        const size_t bytes = size_t(w) * h * 4;
        if (bytes > r.Left()) return std::nullopt;
        img.width = static_cast<int>(w);
        img.height = static_cast<int>(h);
        img.pixels.resize(size_t(w) * h);
        r.Raw(img.pixels.data(), bytes);
    }
    if (r.Left() != 0) return std::nullopt;
    return out;
}

std::optional<std::vector<float>> ReadSamples(std::string_view key) {
    size_t at = 0;
    auto file = Fetch(key, kSamples, at);
    if (!file) return std::nullopt;
    Reader r(file->data() + at, file->size() - at);
    uint32_t count = 0;
    // The samples must fill the rest exactly: 10 of them need 40 bytes.
    if (!r.U32(count) || size_t(count) * sizeof(float) != r.Left()) return std::nullopt;
    std::vector<float> out(count);
    r.Raw(out.data(), out.size() * sizeof(float));
    return out;
}

// The key of an atlas's frames: the pictures' key and how they are packed.
std::string FramesKey(std::string_view key, float pixelsPerUnit, bool trim) {
    char how[48];
    // %a writes the scale exactly in hexadecimal, so scales that differ slightly do not share a
    // key, as they might after decimal rounding.
    std::snprintf(how, sizeof how, "#frames/%a/%d", static_cast<double>(pixelsPerUnit), trim ? 1 : 0);
    return std::string(key) + how;
}

// The frames and the sheet's size of an atlas.
struct Frames {
    int width = 0, height = 0;
    std::vector<SpriteFrame> frames;
};

void WriteFrames(std::string_view key, const SpriteAtlas& atlas) {
    Writer w;
    w.Text(FullKey(key));
    w.U32(kFrames);
    w.U32(static_cast<uint32_t>(atlas.texture()->width()));
    w.U32(static_cast<uint32_t>(atlas.texture()->height()));
    w.U32(static_cast<uint32_t>(atlas.frameCount()));
    for (int i = 0; i < atlas.frameCount(); ++i) {
        const SpriteFrame& f = *atlas.GetFrame(i);
        w.Text(f.name);
        // ReadFrames takes these eleven floats back in this same order.
        for (float v : {f.rect.x, f.rect.y, f.rect.width, f.rect.height, f.sourceSize.x, f.sourceSize.y,
                        f.trimOffset.x, f.trimOffset.y, f.pivot.x, f.pivot.y, f.pixelsPerUnit})
            w.F32(v);
    }
    Store(key, w);
}

std::optional<Frames> ReadFrames(std::string_view key) {
    size_t at = 0;
    auto file = Fetch(key, kFrames, at);
    if (!file) return std::nullopt;
    Reader r(file->data() + at, file->size() - at);
    Frames out;
    uint32_t w = 0, h = 0, count = 0;
    // Unlike a single picture, a sheet may not have a zero side. A frame takes at least 48 bytes,
    // a 4-byte name length and 44 of floats, so the bytes left bound the count.
    if (!r.U32(w) || !r.U32(h) || !r.U32(count) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide ||
        count > r.Left())
        return std::nullopt;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.frames.resize(count);
    for (SpriteFrame& f : out.frames)
        if (!r.Text(f.name) || !r.F32(f.rect.x) || !r.F32(f.rect.y) || !r.F32(f.rect.width) ||
            !r.F32(f.rect.height) || !r.F32(f.sourceSize.x) || !r.F32(f.sourceSize.y) ||
            !r.F32(f.trimOffset.x) || !r.F32(f.trimOffset.y) || !r.F32(f.pivot.x) || !r.F32(f.pivot.y) ||
            !r.F32(f.pixelsPerUnit))
            return std::nullopt;
    if (r.Left() != 0) return std::nullopt;
    return out;
}

} // namespace

SpriteAtlasPtr MadeCache::LoadAtlas(std::string_view key, std::string name, std::function<Pictures()> make,
                                    float pixelsPerUnit, bool trim) {
    const std::string framesKey = FramesKey(key, pixelsPerUnit, trim);
    // Owns the key's text and the maker, because it may run after this call has returned, when the
    // caller's view of the key may be gone.
    auto pictures = [key = std::string(key), make = std::move(make)] { return LoadPictures(key, make); };
    if (auto read = ReadFrames(framesKey)) {
        ++g_read;
        // The stored size is enough until the pixels are asked for. The stored rectangles fit only
        // a sheet packed the same way, so trim is passed on unchanged.
        auto texture = std::make_shared<Texture>(name, read->width, read->height, [pictures, trim] {
            return SpriteAtlas::PackSheet(pictures(), trim);
        });
        auto atlas = std::make_shared<SpriteAtlas>(std::move(name), std::move(texture));
        for (SpriteFrame& f : read->frames)
            atlas->AddFrame(std::move(f));
        return atlas;
    }
    SpriteAtlasPtr atlas = SpriteAtlas::PackLazy(std::move(name), pictures, pixelsPerUnit, trim);
    // Counts the frames entry alone; LoadPictures counts its own entry when it runs.
    ++g_made;
    WriteFrames(framesKey, *atlas);
    return atlas;
}

std::string MadeCache::EntryPath(std::string_view key) {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.bin", static_cast<unsigned long long>(Hash(FullKey(key))));
    return std::string(kFolder) + name;
}

bool MadeCache::FilledAlready(std::string_view key) {
    // Asking FillingOnly first spares ordinary loads the look at the disk.
    return Prefetch::FillingOnly() && Files::Data().Exists(EntryPath(key));
}

MadeCache::Pictures MadeCache::LoadPictures(std::string_view key, const std::function<Pictures()>& make) {
    if (auto read = ReadPictures(key)) {
        ++g_read;
        return std::move(*read);
    }
    Pictures made = make();
    ++g_made;
    Writer w;
    w.Text(FullKey(key));
    w.U32(kPictures);
    w.U32(static_cast<uint32_t>(made.size()));
    for (const auto& [name, img] : made) {
        w.Text(name);
        w.U32(static_cast<uint32_t>(img.width));
        w.U32(static_cast<uint32_t>(img.height));
        // The pixel count must equal width times height, and no side may exceed kMaxSide;
        // otherwise ReadPictures cannot read the entry back and the pictures are made again each
        // time.
        w.Raw(img.pixels.data(), img.pixels.size() * 4);
    }
    Store(key, w);
    return made;
}

std::vector<float> MadeCache::LoadSamples(std::string_view key,
                                          const std::function<std::vector<float>()>& make) {
    // An empty answer here means the entry is already on disk, not that the sound is empty.
    if (FilledAlready(key)) return {};
    if (auto read = ReadSamples(key)) {
        ++g_read;
        return std::move(*read);
    }
    std::vector<float> made = make();
    ++g_made;
    Writer w;
    w.Text(FullKey(key));
    w.U32(kSamples);
    w.U32(static_cast<uint32_t>(made.size()));
    w.Raw(made.data(), made.size() * sizeof(float));
    Store(key, w);
    return made;
}

int MadeCache::MadeCount() {
    return g_made;
}

int MadeCache::ReadCount() {
    return g_read;
}

} // namespace bd
