/*
 * Tests how the tunables record is loaded, kept, dropped and refused, using files written to a
 * temporary asset folder. What a test writes takes effect only while no record is loaded, that is
 * before the first successful request or after the caches are cleared. A failed load leaves no
 * record, so the next request reads the file anew.
 */
#include "foundation/GamePrefs.h"

#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace bd {
namespace {

// Swaps the global asset folder for an empty one and puts the old one back afterwards. The caches
// are cleared at both ends, so no record passes from one test to another.
class GamePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldAssets = Resources::AssetsRoot();
        Resources::AssetsRoot() = assets.path.string();
        Resources::ClearCaches();
    }
    void TearDown() override {
        Resources::ClearCaches();
        Resources::AssetsRoot() = oldAssets;
    }
    test::TempDir assets;
    std::string oldAssets;
};

TEST_F(GamePrefsTest, LoadsTheAssetOnceAndKeepsIt) {
    assets.Write("GamePrefs.xml",
                 "<GamePrefs><BALLS><BallInfo/></BALLS><COUNT_NET_LEVELS>14</COUNT_NET_LEVELS></GamePrefs>");
    GamePrefs* prefs = GamePrefs::instance();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->COUNT_NET_LEVELS, 14);
    assets.Write("GamePrefs.xml",
                 "<GamePrefs><BALLS><BallInfo/></BALLS><COUNT_NET_LEVELS>3</COUNT_NET_LEVELS></GamePrefs>");
    // The file now says 3, so the same address and the value 14 show that it was not read a second
    // time.
    EXPECT_EQ(GamePrefs::instance(), prefs);
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 14);
}

TEST_F(GamePrefsTest, FieldsMissingFromTheAssetKeepTheirDefaults) {
    assets.Write("GamePrefs.xml", "<GamePrefs><BALLS><BallInfo/></BALLS></GamePrefs>");
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 10);
}

TEST_F(GamePrefsTest, DestroyedRecordIsLoadedAgain) {
    // No file exists yet: the record is registered from memory, and only after the caches drop it
    // does the value 12 come from the file.
    Resources::RegisterAsset("GamePrefs", std::make_unique<GamePrefs>());
    GamePrefs::instance()->COUNT_NET_LEVELS = 99;
    Resources::ClearCaches();
    assets.Write("GamePrefs.xml",
                 "<GamePrefs><BALLS><BallInfo/></BALLS><COUNT_NET_LEVELS>12</COUNT_NET_LEVELS></GamePrefs>");
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 12);
}

TEST_F(GamePrefsTest, MissingAssetStopsEveryReader) {
    try {
        GamePrefs::instance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GamePrefs not found");
    }
    assets.Write("GamePrefs.xml",
                 "<GamePrefs><BALLS><BallInfo/></BALLS><COUNT_NET_LEVELS>x</COUNT_NET_LEVELS></GamePrefs>");
    // The earlier failure is not remembered: the file is read this time and refused for a value
    // that is no number.
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
}

TEST_F(GamePrefsTest, DamagedFilesAreRefusedWithTheFieldAndTheReason) {
    // The reason is only a part of the expected message, searched for within the whole text.
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"<GamePrefs><BALLS><BallInfo/></BALLS><FIRE_BALL_SPEED>nan</FIRE_BALL_SPEED></GamePrefs>",
         "GamePrefs/FIRE_BALL_SPEED"},
        {"<GamePrefs><BALLS><BallInfo/></BALLS><GLOBAL_BALL_SPEED_FACTOR>-1</GLOBAL_BALL_SPEED_FACTOR></"
         "GamePrefs>",
         "GamePrefs/GLOBAL_BALL_SPEED_FACTOR: -1 is outside 0 (excluded) ... 100"},
        {"<GamePrefs><BALLS><BallInfo/></BALLS><REFERENCE_BALL_DIAMETER>0</REFERENCE_BALL_DIAMETER></"
         "GamePrefs>",
         "GamePrefs/REFERENCE_BALL_DIAMETER: 0 is outside 0.01 ... 100"},
        {"<GamePrefs><BALLS><BallInfo/></BALLS><SOUND_VOLUME>inf</SOUND_VOLUME></GamePrefs>",
         "GamePrefs/SOUND_VOLUME"},
        {"<GamePrefs><BALLS><BallInfo/></BALLS><LB_VERSION>0</LB_VERSION></GamePrefs>",
         "GamePrefs/LB_VERSION: 0 is below 1"},
        {"<GamePrefs><BALLS><BallInfo/></BALLS><COUNT_NET_LEVELS>x</COUNT_NET_LEVELS></GamePrefs>",
         "COUNT_NET_LEVELS"},
        {"<GamePrefs><BALLS><BallInfo/></BALLS><FIRE_BALL_SPEED>20</FIRE_BALL", "at byte"},
        {"", "No document element"},
    };
    // Each text is read twice: directly, to get the reason, and through the instance, which must
    // throw. As no case leaves a record behind, the next file is read without clearing the caches.
    for (const Case& c : cases) {
        assets.Write("GamePrefs.xml", c.text);
        GamePrefs prefs;
        std::string why;
        EXPECT_FALSE(Resources::ReadAssetFile("GamePrefs", prefs, &why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
        EXPECT_THROW(GamePrefs::instance(), std::runtime_error) << c.text;
    }
    std::string why;
    GamePrefs prefs;
    EXPECT_FALSE(Resources::ReadAssetFile("Missing", prefs, &why));
    // A file that does not exist has its own short reason, compared here in full.
    EXPECT_EQ(why, "missing");
}

} // namespace
} // namespace bd
