/*
 * Checks the time bonus and the play time of PlayStats. The bonus is worked out from the GamePrefs
 * asset, so the fixture registers a new default one before each test and unloads it afterwards.
 */
#include "level/PlayStats.h"
#include "bd/SourceDir.h"

#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

class PlayStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::UnloadAsset("GamePrefs");
        // Resources owns the object; prefs is only borrowed and dangles once the asset is
        // unloaded.
        prefs = static_cast<GamePrefs*>(Resources::RegisterAsset("GamePrefs", std::make_unique<GamePrefs>()));
    }
    void TearDown() override { Resources::UnloadAsset("GamePrefs"); }
    GamePrefs* prefs = nullptr;
};

TEST_F(PlayStatsTest, TimeBonusFallsToZeroRoundingHalvesToEven) {
    prefs->TIME_BONUS_MAX = 5;
    prefs->TIME_BONUS_DURATION = 100;
    struct Row {
        float played;
        int bonus;
    };
    // The bonus falls in a straight line, 5 * (1 - played / 100), and stops at 0. Played 50 gives
    // 2.5 and rounds to 2, 70 gives 1.5 and also rounds to 2, 90 gives 0.5 and rounds to 0.
    for (Row r : {Row{0, 5}, Row{50, 2}, Row{25, 4}, Row{70, 2}, Row{90, 0}, Row{100, 0}, Row{5000, 0}}) {
        PlayStats s;
        s.playTime = r.played;
        EXPECT_EQ(s.CalcTimeBonus(), r.bonus) << r.played;
    }
}

TEST_F(PlayStatsTest, DefaultTimeBonus) {
    PlayStats s;
    EXPECT_EQ(s.CalcTimeBonus(), 300);
    s.playTime = 300;
    EXPECT_EQ(s.CalcTimeBonus(), 150);
}

TEST_F(PlayStatsTest, NoDurationGivesNoBonus) {
    // A zero duration must not end up as a divisor.
    prefs->TIME_BONUS_DURATION = 0;
    PlayStats s;
    EXPECT_EQ(s.CalcTimeBonus(), 0);
}

TEST_F(PlayStatsTest, StepAddsPlayTime) {
    PlayStats s;
    s.UpdateStats(0.25f);
    s.UpdateStats(0);
    s.UpdateStats(0.5f);
    EXPECT_FLOAT_EQ(s.playTime, 0.75f);
    EXPECT_EQ(s.bonusStats.size(), 11u);
}

TEST_F(PlayStatsTest, MissingTunablesAreFatal) {
    Resources::UnloadAsset("GamePrefs");
    // Unloading is not enough, as the asset could be loaded again from disk. The root is global,
    // so it is put back at the end.
    Resources::AssetsRoot() = "/nonexistent";
    PlayStats s;
    try {
        s.CalcTimeBonus();
        FAIL();
    } catch (const std::exception& e) {
        // rfind with position 0 tests whether the message starts with this text.
        EXPECT_EQ(std::string(e.what()).rfind("GamePrefs not found", 0), 0u) << e.what();
    }
    Resources::AssetsRoot() = std::string(BD_SOURCE_DIR) + "/assets";
}

} // namespace
} // namespace bd
