#include "foundation/GamePrefs.h"

#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace bd {
namespace {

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
    assets.Write("GamePrefs.xml", "<GamePrefs><COUNT_NET_LEVELS>14</COUNT_NET_LEVELS></GamePrefs>");
    GamePrefs* prefs = GamePrefs::instance();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->COUNT_NET_LEVELS, 14);
    assets.Write("GamePrefs.xml", "<GamePrefs><COUNT_NET_LEVELS>3</COUNT_NET_LEVELS></GamePrefs>");
    EXPECT_EQ(GamePrefs::instance(), prefs);
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 14);
}

TEST_F(GamePrefsTest, FieldsMissingFromTheAssetKeepTheirDefaults) {
    assets.Write("GamePrefs.xml", "<GamePrefs/>");
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 10);
}

TEST_F(GamePrefsTest, DestroyedRecordIsLoadedAgain) {
    Resources::RegisterAsset("GamePrefs", std::make_unique<GamePrefs>());
    GamePrefs::instance()->COUNT_NET_LEVELS = 99;
    Resources::ClearCaches();
    assets.Write("GamePrefs.xml", "<GamePrefs><COUNT_NET_LEVELS>12</COUNT_NET_LEVELS></GamePrefs>");
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 12);
}

TEST_F(GamePrefsTest, MissingAssetStopsEveryReader) {
    try {
        GamePrefs::instance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GamePrefs not found");
    }
    assets.Write("GamePrefs.xml", "<GamePrefs><COUNT_NET_LEVELS>x</COUNT_NET_LEVELS></GamePrefs>");
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
}

} // namespace
} // namespace bd
