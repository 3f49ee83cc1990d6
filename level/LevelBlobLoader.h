#pragma once

#include "level/LevelBlobValidator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bd {

class LevelBlob;

// Finds, decodes, checks and caches level blobs. A blob comes from the data root's
// "/ExtLevels/Level{0}.lb" (downloaded) or else from the built-in byte resource
// "BuildInLB/Level{0}"; either is checked whole (format, version, contents) before anyone sees
// it, so a bad one is a failed load, never half a level. Class-wide; main thread.
class LevelBlobLoader final {
public:
    LevelBlobLoader() = delete;

    // Built-in blob levels are numbered from here, downloaded ones after them.
    static constexpr int kFirstBlobLevel = 92;
    // Common level numbers stay below this; the downloaded count stops there.
    static constexpr int kCommonLevelsEnd = 10000;

    // The cached blob when `level` is the cached number, else PrepareLevelBlob(level).
    static std::shared_ptr<const LevelBlob> GetLevelBlob(int level);
    // The cached blob when the number matches; else loads and caches it, the cached number becoming
    // `level`, or -1 (and no blob) when loading failed.
    static std::shared_ptr<const LevelBlob> PrepareLevelBlob(int level);
    // The downloaded blob when it loads and passes every check, else the built-in one, else none.
    // Refused blobs are logged with their place and the reason.
    static std::unique_ptr<LevelBlob> LoadLevelBlob(int levelNum);
    // Unscrambles with the settings' key, decompresses, parses, checks the version and validates;
    // none, with the reason in `error`, on any failure.
    static std::unique_ptr<LevelBlob> LoadLevelBlobFromBuffer(std::span<const uint8_t> bytes,
                                                              std::string* error = nullptr);
    // None for none or for a blob whose version is above LB_VERSION, else the blob.
    static std::unique_ptr<LevelBlob> CheckVersion(std::unique_ptr<LevelBlob> blob);
    // The first fault of the blob's contents against the loader's catalog, or none.
    static std::optional<std::string> Validate(const LevelBlob& blob);
    // The blob file bytes (scrambled with the settings' key); none, with the reason, without a key.
    static std::optional<std::vector<uint8_t>> SaveLevelBlobToBuffer(const LevelBlob& blob,
                                                                     std::string* error = nullptr);

    // Applies the blob to the loaded empty level scene: music, tutorial, roads under the road graph,
    // scenery, spawners, dialogs and extra-shot spawners, in that order. False for none, and when a
    // step had to stop (logged). The blob is expected to have passed Validate.
    static bool ApplyLoadedLevelToCurrentScene(const LevelBlob* blob, int levelNum);
    // Only the blob's scenery step, for scenes that lay no roads.
    static void ApplyDecoration(const LevelBlob& blob);
    // Only the blob's tutorial step: the lesson object of its template (a missing one is logged).
    static void ApplyTutorial(const LevelBlob& blob);

    // Drops the cache: no blob, number -1.
    static void ClearLevelBlob();
    // The cached number, or -1 when no blob is cached.
    static int GetCurLevelBlobNum();
    // Downloaded blob levels: consecutive existing files from (built-in count + 92) on.
    static int CalcDownloadedLBLevelsCount(int buildInLBCount);

    // The data root + "/ExtLevels/".
    static std::string GetUpdatedLevelPath();
    // GetUpdatedLevelPath() + "Level{0}.lb".
    static std::string GetLevelPathTemplate();
    // The downloaded blob file of a level.
    static std::string GetUpdatedLevelPath(int level);
    // "BuildInLB/Level{0}", with ".bytes" when `needExtension`.
    static std::string GetBuildInLevelPathTemplate(bool needExtension);
    // The built-in resource of a level: "BuildInLB/Level{N}".
    static std::string GetBuildInLevelPath(int level);
    // The data root + "/ExtLevels/" + "Resources/" + "BuildInLB/Level{N}.bytes".
    static std::string GetBuildInLevelFullPathForEditor(int level);

    // The highest accepted blob version: the tunable LB_VERSION.
    static int VERSION();
    // Where Validate looks names up; the engine's registries unless replaced.
    static LevelBlobCatalog& Catalog();

private:
    static std::unique_ptr<LevelBlob> LoadFrom(const std::string& place, std::span<const uint8_t> bytes);
};

} // namespace bd
