/*
 * Serves level blobs by number from a one-entry cache, reading the downloaded file first and the
 * built-in resource second. Bytes from either place take one path: LoadFrom, then
 * LoadLevelBlobFromBuffer, which gets the key, decodes, compares the version and validates,
 * stopping at the first failure. The cache is a pair of file-wide variables, the blob and its
 * number, which PrepareLevelBlob and ClearLevelBlob change together and without a lock. The path
 * helpers fill "{0}" templates, and Catalog() holds the lookups that validation uses.
 */
#include "level/LevelBlobLoader.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "level/AvatarsDB.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobSettings.h"

#include <algorithm>

namespace bd {

namespace {

constexpr const char* kExtFolder = "ExtLevels";

// Shared with callers, so a blob handed out earlier lives on after the cache drops or replaces it.
std::shared_ptr<const LevelBlob> curLevelBlob;
// Means something only while curLevelBlob is set; the readers test the blob first, so the starting
// 0 is not taken for a cached level 0.
int curlevelBlobNum = 0;

// Fills in the first "{0}" only, 3 being its length: "BuildInLB/Level{0}" with 92 gives
// "BuildInLB/Level92". A pattern without it comes back unchanged.
std::string Format(std::string pattern, int level) {
    const size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, std::to_string(level));
    return pattern;
}

// The downloaded blob's path under the data root.
std::string DownloadedRelative(int level) {
    // Relative to the data root, as Files::Data() takes it; GetUpdatedLevelPath(level) spells the
    // same file with the root in front. The two must keep the same folder, name and extension.
    return std::string(kExtFolder) + "/Level" + std::to_string(level) + ".lb";
}

} // namespace

std::shared_ptr<const LevelBlob> LevelBlobLoader::GetLevelBlob(int level) {
    if (curLevelBlob && level == curlevelBlobNum) return curLevelBlob;
    return PrepareLevelBlob(level);
}

std::shared_ptr<const LevelBlob> LevelBlobLoader::PrepareLevelBlob(int level) {
    if (curLevelBlob && level == curlevelBlobNum) return curLevelBlob;
    // Loaded before the cache is touched. A failure then replaces the old blob with none, and as a
    // null blob never counts as a hit, the next call for that level tries to load again.
    std::shared_ptr<const LevelBlob> loaded = LoadLevelBlob(level);
    curLevelBlob = loaded;
    curlevelBlobNum = loaded ? level : -1;
    return curLevelBlob;
}

std::unique_ptr<LevelBlob> LevelBlobLoader::LoadLevelBlob(int levelNum) {
    // A missing file and a refused one both fall through to the built-in resource; only the
    // refused one is logged, by LoadFrom. The size cap goes to the read itself.
    if (auto file = Files::Data().ReadBytes(DownloadedRelative(levelNum), LevelBlobFormat::kMaxBlobBytes))
        if (auto blob = LoadFrom(GetUpdatedLevelPath(levelNum), *file)) return blob;

    const std::string resource = GetBuildInLevelPath(levelNum);
    std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(resource);
    // No resource, or an empty one, is a quiet miss without a log line.
    if (!bytes || bytes->empty()) return nullptr;
    auto blob = LoadFrom(resource, *bytes);
    bytes.reset(); // the resource's copy is not kept
    return blob;
}

std::unique_ptr<LevelBlob> LevelBlobLoader::LoadFrom(const std::string& place,
                                                     std::span<const uint8_t> bytes) {
    std::string error;
    auto blob = LoadLevelBlobFromBuffer(bytes, &error);
    if (!blob) Log::Error("Level blob " + place + " refused: " + error);
    return blob;
}

std::unique_ptr<LevelBlob> LevelBlobLoader::LoadLevelBlobFromBuffer(std::span<const uint8_t> bytes,
                                                                    std::string* error) {
    std::string why;
    // Captures `why` by reference, so it passes on the text as it stands at the moment of failure.
    // `error` may be null and is left untouched on success.
    auto fail = [&]() -> std::unique_ptr<LevelBlob> {
        if (error) *error = why;
        return nullptr;
    };
    std::optional<std::string> key = LevelBlobSettings::ScrambleKey(&why);
    if (!key) return fail();
    std::unique_ptr<LevelBlob> blob = LevelBlobFormat::Decode(bytes, *key, &why);
    if (!blob) return fail();
    // Compared before Validate, so a blob that is too new is reported by its version and not by
    // some field fault. An equal version is accepted.
    if (blob->version > VERSION()) {
        why =
            "version " + std::to_string(blob->version) + " is above LB_VERSION " + std::to_string(VERSION());
        return fail();
    }
    if (std::optional<std::string> fault = Validate(*blob)) {
        why = *fault;
        return fail();
    }
    return blob;
}

// Takes ownership: a blob that is refused is destroyed here.
std::unique_ptr<LevelBlob> LevelBlobLoader::CheckVersion(std::unique_ptr<LevelBlob> blob) {
    if (!blob || blob->version > VERSION()) return nullptr;
    return blob;
}

std::optional<std::string> LevelBlobLoader::Validate(const LevelBlob& blob) {
    return LevelBlobValidator::Validate(blob, Catalog());
}

std::optional<std::vector<uint8_t>> LevelBlobLoader::SaveLevelBlobToBuffer(const LevelBlob& blob,
                                                                           std::string* error) {
    std::optional<std::string> key = LevelBlobSettings::ScrambleKey(error);
    // ScrambleKey has already put the reason in `error`.
    if (!key) return std::nullopt;
    return LevelBlobFormat::Encode(blob, *key);
}

void LevelBlobLoader::ClearLevelBlob() {
    curLevelBlob.reset();
    curlevelBlobNum = -1;
}

int LevelBlobLoader::GetCurLevelBlobNum() {
    return curLevelBlob ? curlevelBlobNum : -1;
}

int LevelBlobLoader::CalcDownloadedLBLevelsCount(int buildInLBCount) {
    const Files data = Files::Data();
    int count = 0;
    // Stops at the first gap. With 8 built-in levels the search starts at 100; files for 100, 101
    // and 103 give 2. Files are only tested for existence, so a counted one can still be refused
    // on loading.
    for (int level = buildInLBCount + kFirstBlobLevel; level < kCommonLevelsEnd; ++level) {
        if (!data.Exists(DownloadedRelative(level))) break;
        ++count;
    }
    return count;
}

std::string LevelBlobLoader::GetUpdatedLevelPath() {
    return Files::DataRoot() + "/" + kExtFolder + "/";
}

std::string LevelBlobLoader::GetLevelPathTemplate() {
    return GetUpdatedLevelPath() + "Level{0}.lb";
}

std::string LevelBlobLoader::GetUpdatedLevelPath(int level) {
    return Format(GetLevelPathTemplate(), level);
}

std::string LevelBlobLoader::GetBuildInLevelPathTemplate(bool needExtension) {
    return needExtension ? "BuildInLB/Level{0}.bytes" : "BuildInLB/Level{0}";
}

std::string LevelBlobLoader::GetBuildInLevelPath(int level) {
    return Format(GetBuildInLevelPathTemplate(false), level);
}

std::string LevelBlobLoader::GetBuildInLevelFullPathForEditor(int level) {
    return GetUpdatedLevelPath() + "Resources/" + Format(GetBuildInLevelPathTemplate(true), level);
}

int LevelBlobLoader::VERSION() {
    return GamePrefs::instance()->LB_VERSION;
}

LevelBlobCatalog& LevelBlobLoader::Catalog() {
    // Built once, on the first call, and returned as a modifiable reference, so a lookup replaced
    // by a caller stays replaced for later validations.
    static LevelBlobCatalog catalog = [] {
        LevelBlobCatalog c = LevelBlobCatalog::Registered();
        // Dialog avatars by their frame, the path's last part; unchecked without the avatars table.
        c.backgroundOf = [](std::string_view avatar) {
            const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
            if (!db) return 1;
            return static_cast<int>(db->GetFoneIndexByAvatarFrame(Resources::BaseName(avatar)));
        };
        c.hasAvatar = [](std::string_view frame) {
            // The avatars table is asked for at each lookup and not captured, so the catalog holds
            // no pointer to it.
            const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
            if (!db) return true;
            return std::any_of(db->avatars.begin(), db->avatars.end(),
                               [frame](const AvatarsDB::Avatar& a) { return a.frameId == frame; });
        };
        return c;
    }();
    return catalog;
}

} // namespace bd
