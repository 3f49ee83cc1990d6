/*
 * Checks how level numbers are turned into scene indices and back, and how the levels are counted.
 * Levels 1 to 91 have scenes in a row from levelsStartIndex, four higher numbers have scenes of
 * their own, and the blobs, built in and downloaded, are counted on top of the 91. A harness feeds
 * the counting through hooks and records the map reloads it asks for. The blob counts are static,
 * shared by all instances, so a test has to count anew before it reads them.
 */
#include "foundation/LevelNumbering.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace bd {
namespace {

// Numbering with 40 built-in blobs, `downloaded` downloaded ones and level 1 at scene 6.
struct Numbering {
    // The hooks hold this, so a Numbering must stay where it was built: a copy's hooks would still
    // answer from the source object. They are set before UpdateLevelCounts, which needs them.
    explicit Numbering(int downloaded = 0) {
        n.levelsStartIndex = 6;
        n.buildInLBLevelsCount = 40;
        n.hooks.countDownloadedLevels = [this] { return this->downloaded; };
        n.hooks.profileLevelVersions = [this] { return hasProfile ? &versions : nullptr; };
        n.hooks.requestMapReload = [this] { ++mapReloads; };
        this->downloaded = downloaded;
        n.UpdateLevelCounts(false);
    }
    LevelNumbering n;
    int downloaded = 0;
    bool hasProfile = true;
    std::vector<uint8_t> versions;
    int mapReloads = 0;
};

TEST(LevelNumbering, SceneLevelsAndTheirIndices) {
    struct Case {
        int level;
        bool inScene;
        int index; // scene to load; only for scene levels
    };
    // A common level loads levelsStartIndex + level - 1: 45 gives 6 + 44 = 50. The four extra ones
    // take the indices 100 to 103.
    const Case cases[] = {
        {1, true, 6},     {2, true, 7},     {45, true, 50},   {91, true, 96},  {135, true, 100},
        {152, true, 101}, {165, true, 102}, {177, true, 103}, {0, false, 0},   {-1, false, 0},
        {-135, false, 0}, {92, false, 0},   {134, false, 0},  {136, false, 0}, {151, false, 0},
        {153, false, 0},  {164, false, 0},  {166, false, 0},  {176, false, 0}, {178, false, 0},
        {199, false, 0},  {1000, false, 0},
    };
    Numbering num;
    for (const Case& c : cases) {
        EXPECT_EQ(LevelNumbering::IsInBuildScene(c.level), c.inScene) << c.level;
        if (c.inScene) {
            EXPECT_EQ(num.n.GetLevelIndexToLoad(c.level), c.index) << c.level;
        }
    }
}

TEST(LevelNumbering, OnlyTheFourExtraNumbersAboveTheCommonRangeHaveScenes) {
    std::vector<int> scenes;
    for (int level = 92; level <= 300; ++level)
        if (LevelNumbering::IsInBuildScene(level)) scenes.push_back(level);
    EXPECT_EQ(scenes, (std::vector<int>{135, 152, 165, 177}));
}

TEST(LevelNumbering, CountsBuiltInAndDownloadedBlobs) {
    LogCapture log;
    Numbering num(5);
    EXPECT_EQ(num.n.allLevelsCount(), 136);
    EXPECT_EQ(num.n.GetAllBuildInLevels(), 131);
    EXPECT_EQ(LevelNumbering::lbLevelsCount, 45);
    EXPECT_EQ(LevelNumbering::downloadedLBLevelsCount, 5);
    EXPECT_EQ(num.mapReloads, 0);
    num.downloaded = 7;
    num.n.UpdateLevelCounts(true);
    EXPECT_EQ(num.n.allLevelsCount(), 138);
    EXPECT_EQ(num.mapReloads, 1);
}

TEST(LevelNumbering, FailedBlobLevelCutsTheListButNeverTheBuiltInBlobs) {
    struct Case {
        int failed;
        int blobsLeft;
    };
    // Blob levels start at 92, so a failure at 140 leaves 140 - 92 = 48, a count taken from the
    // number alone and not from the 45 known before. A failure at 100 would leave 8, but the 40
    // built-in ones are the floor.
    for (Case c : {Case{140, 48}, Case{100, 40}, Case{92, 40}, Case{137, 45}}) {
        Numbering num(5);
        num.n.OnErrorLoadExternalLevel(c.failed);
        EXPECT_EQ(LevelNumbering::lbLevelsCount, c.blobsLeft) << c.failed;
        EXPECT_EQ(num.n.allLevelsCount(), c.blobsLeft + 91) << c.failed;
        EXPECT_EQ(num.mapReloads, 1);
    }
}

TEST(LevelNumbering, ProfileVersionListIsCutToTheBlobCount) {
    Numbering num(5);
    num.versions.assign(60, 1);
    num.n.UpdateLevelCounts(false);
    EXPECT_EQ(num.versions.size(), 45u);
    num.n.OnErrorLoadExternalLevel(100);
    EXPECT_EQ(num.versions.size(), 40u);
    // A list shorter than the blob count is not filled up: 10 entries stay 10. Without a profile
    // the hook answers null, and the count must get past that.
    num.versions.assign(10, 1);
    num.n.UpdateLevelCounts(false);
    EXPECT_EQ(num.versions.size(), 10u);
    num.hasProfile = false;
    num.n.UpdateLevelCounts(false);
}

TEST(LevelNumbering, UnconnectedHooksAnswerNothing) {
    LevelNumbering n;
    n.buildInLBLevelsCount = 3;
    n.UpdateLevelCounts(true);
    // The count left is 200 - 92 = 108, above the floor of 3 built-in blobs.
    n.OnErrorLoadExternalLevel(200);
    EXPECT_EQ(LevelNumbering::downloadedLBLevelsCount, 0);
    EXPECT_EQ(n.allLevelsCount(), 108 + 91);
}

TEST(LevelNumbering, LevelSceneKnowsItsNumber) {
    LogCapture log;
    Numbering num;
    EXPECT_EQ(num.n.CalculateLevelNumber(50, 0), 45);
    EXPECT_EQ(num.n.CalculateLevelNumber(6, 0), 1);
    EXPECT_EQ(num.n.CalculateLevelNumber(96, 0), 91);
    // A non-zero second argument wins over the index, which alone would give 101 - 6 + 1 = 96.
    EXPECT_EQ(num.n.CalculateLevelNumber(101, 152), 152);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The number is still returned, 98 - 6 + 1 = 93, along with the error.
    EXPECT_EQ(num.n.CalculateLevelNumber(98, 0), 93);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Error level scene number: 93. Is not in valid build in levels! "
                             "Set overrideLevelNum in BaseLevel!"));
}

TEST(LevelNumbering, SceneAtIndexZeroShiftsTheScenesOnce) {
    Numbering num;
    ASSERT_EQ(num.n.allLevelsCount(), 131);
    EXPECT_EQ(num.n.CalculateLevelNumber(0, 12), 12);
    EXPECT_EQ(num.n.fixZeroLevel(), 0);
    // Index 0 without a number of its own sets the correction, and the total drops by one; the
    // call with 12 above left both alone.
    EXPECT_EQ(num.n.CalculateLevelNumber(0, 0), 0);
    EXPECT_EQ(num.n.fixZeroLevel(), 1);
    EXPECT_EQ(num.n.allLevelsCount(), 130);
    // Asking again, or recounting, keeps the one correction.
    EXPECT_EQ(num.n.CalculateLevelNumber(0, 0), 0);
    EXPECT_EQ(num.n.allLevelsCount(), 130);
    num.n.UpdateLevelCounts(false);
    EXPECT_EQ(num.n.allLevelsCount(), 130);
    num.n.OnErrorLoadExternalLevel(100);
    EXPECT_EQ(num.n.allLevelsCount(), 130);
    // Common levels move up by the correction, 6 + 1 = 7 for level 1, and the way back allows for
    // it; the extra scenes keep their indices.
    EXPECT_EQ(num.n.GetLevelIndexToLoad(1), 7);
    EXPECT_EQ(num.n.CalculateLevelNumber(7, 0), 1);
    EXPECT_EQ(num.n.GetLevelIndexToLoad(135), 100);
}

} // namespace
} // namespace bd
