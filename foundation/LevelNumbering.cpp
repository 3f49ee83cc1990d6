/*
 * Converts between level numbers and scene indices and keeps the total number of levels.
 * UpdateLevelCounts and OnErrorLoadExternalLevel both set lbLevelsCount first, derive
 * _levels_count from it, and only then cut the profile's version list to match.
 * CalculateLevelNumber may set _fix_zero_level, which from then on shifts both index conversions
 * and lowers the total by one.
 */
#include "foundation/LevelNumbering.h"

#include "engine/log/Log.h"
#include "foundation/GameManager.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

// The four extra scene levels as bits over the numbers 135 to 177: 135, 152, 165 and 177.
constexpr int32_t kExtraFirst = 135;
constexpr int32_t kExtraLast = 177;
// Bit n stands for level 135 + n, so 152 is bit 17. The highest bit, 42, needs the 64-bit type.
constexpr uint64_t kExtraMask =
    (uint64_t(1) << 0) | (uint64_t(1) << 17) | (uint64_t(1) << 30) | (uint64_t(1) << 42);

bool IsExtraSceneLevel(int32_t levelNum) {
    // The range test must come first: a shift by a negative count, or by 64 or more, is undefined.
    return levelNum >= kExtraFirst && levelNum <= kExtraLast &&
           ((kExtraMask >> (levelNum - kExtraFirst)) & 1) != 0;
}

} // namespace

int32_t LevelNumbering::downloadedLBLevelsCount = 0;
int32_t LevelNumbering::lbLevelsCount = 0;

bool LevelNumbering::IsInBuildScene(int32_t levelNum) {
    return (levelNum >= 1 && levelNum <= GetBuidlInScenes()) || IsExtraSceneLevel(levelNum);
}

int32_t LevelNumbering::GetLevelIndexToLoad(int32_t levelNum) const {
    switch (levelNum) {
    case 135:
        return 100;
    case 152:
        return 101;
    case 165:
        return 102;
    case 177:
        return 103;
    default:
        // With levelsStartIndex 6 and no correction, level 1 loads scene 6 and level 91 scene 96;
        // with the correction they become 7 and 97.
        return levelNum + levelsStartIndex + _fix_zero_level - 1;
    }
}

int32_t LevelNumbering::CalculateLevelNumber(int32_t sceneIndex, int32_t overrideLevelNum) {
    if (overrideLevelNum > 0) return overrideLevelNum;
    if (sceneIndex == 0) {
        // Started directly in a level scene placed first: every later scene index moves up by one.
        // Only the first detection lowers the count, so asking again keeps it.
        if (_fix_zero_level == 0) {
            _fix_zero_level = 1;
            --_levels_count;
        }
        return 0;
    }
    // Inverts only the default branch of GetLevelIndexToLoad. Scene 100 (level 135) would give 100
    // - 6 + 1 = 95, so the extra scenes depend on overrideLevelNum.
    int32_t levelNum = sceneIndex - levelsStartIndex - _fix_zero_level + 1;
    if (!IsInBuildScene(levelNum))
        Log::Error("Error level scene number: " + std::to_string(levelNum) +
                   ". Is not in valid build in levels! Set overrideLevelNum in BaseLevel!");
    return levelNum;
}

void LevelNumbering::UpdateLevelCounts(bool allowReloadMap) {
    downloadedLBLevelsCount = hooks.countDownloadedLevels ? std::max(0, hooks.countDownloadedLevels()) : 0;
    lbLevelsCount = buildInLBLevelsCount + downloadedLBLevelsCount;
    SetLevelsCount();
    GameManager::DebugInfo("Count all level: " + std::to_string(_levels_count));
    TrimProfileVersions();
    if (allowReloadMap && hooks.requestMapReload) hooks.requestMapReload();
}

void LevelNumbering::OnErrorLoadExternalLevel(int32_t levelNum) {
    // The difference counts the blobs before the failed one: a failure at 100 leaves 92 to 99,
    // which is 8.
    lbLevelsCount = std::max(buildInLBLevelsCount, levelNum - kFirstBlobLevel);
    SetLevelsCount();
    TrimProfileVersions();
    if (hooks.requestMapReload) hooks.requestMapReload();
}

void LevelNumbering::SetLevelsCount() {
    // Keeps the correction of a run started in a level scene at index 0.
    _levels_count = lbLevelsCount + GetBuidlInScenes() - _fix_zero_level;
}

void LevelNumbering::TrimProfileVersions() {
    std::vector<uint8_t>* versions = hooks.profileLevelVersions ? hooks.profileLevelVersions() : nullptr;
    // The list is only ever shortened here. The test for a negative count keeps the cast from
    // turning it into a huge size.
    if (versions && lbLevelsCount >= 0 && versions->size() > static_cast<size_t>(lbLevelsCount))
        versions->resize(static_cast<size_t>(lbLevelsCount));
}

} // namespace bd
