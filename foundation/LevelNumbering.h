#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace bd {

// Level numbers of the world map and the build's scene indices. Levels 1 to 91 and 135, 152, 165, 177
// are scenes of their own; 92 upward are level blobs (built-in ones first, then downloaded ones).
// Held by the game manager, which sets the two inputs below at start-up and connects the hooks.
class LevelNumbering final {
public:
    // What the counting asks of the rest of the game. An unset hook answers neutrally (0, no list,
    // nothing done).
    struct Hooks {
        // The number of downloaded level blobs the blob loader finds.
        std::function<int()> countDownloadedLevels;
        // The current profile's list of blob-level versions (one byte per blob level); null without a
        // profile.
        std::function<std::vector<uint8_t>*()> profileLevelVersions;
        // Sets the select-level state's map-reload flag when that state is current.
        std::function<void()> requestMapReload;
    };

    // Built-in scene levels of the common range.
    static constexpr int32_t GetBuidlInScenes() { return 91; }
    // First level number of the blobs.
    static constexpr int32_t kFirstBlobLevel = 92;

    // Downloaded level blobs, and usable level blobs (built-in plus downloaded); shared by the run.
    static int32_t downloadedLBLevelsCount;
    static int32_t lbLevelsCount;

    // Scene index of level 1 (the build data's levelsStartIndex).
    int32_t levelsStartIndex = 6;
    // Level blobs built into the game (the level table's buildInLBCount).
    int32_t buildInLBLevelsCount = 0;
    Hooks hooks;

    // The number of all levels.
    int32_t allLevelsCount() const { return _levels_count; }
    // Built-in levels: the scene levels of the common range plus the built-in blobs.
    int32_t GetAllBuildInLevels() const { return buildInLBLevelsCount + GetBuidlInScenes(); }
    // 1 if the run started directly in a level scene placed first in the build, else 0.
    int32_t fixZeroLevel() const { return _fix_zero_level; }

    // Whether the level has a scene of its own: 1 to 91, 135, 152, 165 and 177.
    static bool IsInBuildScene(int32_t levelNum);
    // The scene index to load for a level that IsInBuildScene.
    int32_t GetLevelIndexToLoad(int32_t levelNum) const;
    // The level number of the level scene loaded at `sceneIndex`; `overrideLevelNum` is that of the
    // scene's level object (0 when it has none or sets none).
    int32_t CalculateLevelNumber(int32_t sceneIndex, int32_t overrideLevelNum);
    // Recounts the levels (start-up with false; the frame step with true after a level download).
    void UpdateLevelCounts(bool allowReloadMap);
    // Drops the failed blob level and every later one (never the built-in blobs).
    void OnErrorLoadExternalLevel(int32_t levelNum);

private:
    void SetLevelsCount();
    void TrimProfileVersions();

    int32_t _levels_count = 0;
    int32_t _fix_zero_level = 0;
};

} // namespace bd
