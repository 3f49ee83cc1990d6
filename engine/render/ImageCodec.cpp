/*
 * Reads picture sizes from raw header bytes, loads picture files and resolves texture paths.
 * LoadTexture asks the resource registry first, then tries files through LoadImageFile, which
 * checks the encoded size before reading and passes the bytes to DecodeImage. A texture read from
 * disk is registered under its path, so the next request finds it in the registry.
 */
#include "engine/render/ImageCodec.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace bd {

namespace {

// Both formats store numbers with the high byte first; building them from bytes works on any host
// byte order and alignment.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

} // namespace

std::optional<std::pair<int, int>> PeekImageSize(const uint8_t* d, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // The 8-byte signature is followed by a 4-byte chunk length, the type IHDR at 12, the width at
    // 16 and the height at 20, hence at least 24 bytes.
    if (n >= 24 && std::equal(png, png + 8, d) && d[12] == 'I' && d[13] == 'H' && d[14] == 'D' &&
        d[15] == 'R') {
        uint32_t w = Be32(d + 16), h = Be32(d + 20);
        // Larger values would not fit the int results.
        if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
        return std::make_pair(static_cast<int>(w), static_cast<int>(h));
    }
    if (n >= 4 && d[0] == 0xff && d[1] == 0xd8) {
        size_t i = 2;
        // Walks the JPEG segments until a frame header gives the size; four bytes are needed for a
        // marker and its length.
        while (i + 4 <= n) {
            if (d[i] != 0xff) return std::nullopt;
            uint8_t marker = d[i + 1];
            // Extra 0xff bytes may pad a marker, so step one byte and look again.
            if (marker == 0xff) {
                ++i;
                continue;
            }
            // These markers stand alone, with no length field to skip by.
            if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
                i += 2;
                continue;
            }
            uint16_t len = Be16(d + i + 2);
            // The length counts its own two bytes, so a smaller value is malformed.
            if (len < 2) return std::nullopt;
            // C4, C8 and CC lie in the same range but are not frame headers.
            bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (sof) {
                if (i + 9 > n) return std::nullopt;
                // After marker, length and one precision byte come the height and then the width,
                // which ends at byte 9 of the segment.
                int h = Be16(d + i + 5), w = Be16(d + i + 7);
                if (w == 0 || h == 0) return std::nullopt;
                return std::make_pair(w, h);
            }
            i += 2 + len;
        }
    }
    return std::nullopt;
}

std::optional<Image> LoadImageFile(const std::string& path, std::string* error, const ImageLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || static_cast<size_t>(size) > limits.maxBytes) {
        if (error) *error = "picture too large: " + path;
        return std::nullopt;
    }
    in.seekg(0);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto img = DecodeImage(bytes, &why, limits);
    if (!img && error) *error = why + ": " + path;
    return img;
}

TexturePtr LoadTexture(std::string_view path) {
    if (auto t = Resources::Load<Texture>(path)) return t;
    std::string p(path);
    // Refuses absolute paths, backslashes and any "..", so the name cannot climb out of the assets
    // folder.
    bool safe = !p.empty() && p.front() != '/' && p.find("..") == std::string::npos &&
                p.find('\\') == std::string::npos;
    if (safe) {
        // The empty extension comes first, for paths that already carry one. The first file that
        // opens decides: if it fails to decode, later extensions are not tried.
        for (const char* ext : {"", ".png", ".jpg", ".jpeg"}) {
            std::string file = Resources::AssetsRoot() + "/" + p + ext;
            std::ifstream probe(file, std::ios::binary);
            if (!probe) continue;
            std::string error;
            auto img = LoadImageFile(file, &error);
            if (!img) {
                Log::Error("Cannot read texture " + p + ": " + error);
                return nullptr;
            }
            auto tex = std::make_shared<Texture>(p, std::move(*img));
            Resources::Register<Texture>(p, tex);
            return tex;
        }
    }
    Log::Error("No texture " + p);
    return nullptr;
}

} // namespace bd
