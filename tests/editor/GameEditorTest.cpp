#include "editor/GameEditor.h"
#include "foundation/GamePrefs.h"

#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/State_SelectLevel.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace bd {
namespace {

// A data root with parameter files, an empty settings store and a profile with downloaded versions.
class GameEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.UseAsDataRoot();
        Prefs::OpenMemory();
        Profile::current = std::make_shared<Profile>();
        Profile::current->gameParamsVersion = 5;
        Profile::current->levelParamsVersion = {1, 2};
        Profile::current->lbLevelVersion = {3};
        Profile::current->rocketLevelVersion = {4};
        Profile::current->multiplayerVersion = {5};
        data.Write("GameDesign/GameParams.xml", "<?xml version=\"1.0\"?><EditGameParams/>");
        data.Write("GameDesign/LevelParams7.xml", "<EditLevelParams/>");
        data.Write("GameDesign/GameParams.csv", "0,1,2,3,4,5,6\n");
    }
    void TearDown() override {
        Profile::current.reset();
        Prefs::OpenMemory();
    }
    bool Has(const std::string& relative) const { return std::filesystem::exists(data.path / relative); }

    test::TempDir data;
};

TEST_F(GameEditorTest, RootFolderIsTheDataRoot) {
    EXPECT_EQ(GameEditor::rootFolder(), Files::DataRoot());
    EXPECT_EQ(std::filesystem::path(GameEditor::rootFolder()), data.path);
}

TEST_F(GameEditorTest, NewBuildDeletesOldParameterFilesAndVersions) {
    Prefs::SetString(GameEditor::CUR_BUNDLE_NUMBER, "1.0");
    GameEditor::ClearOldLevelsParams("1.1");

    EXPECT_EQ(Prefs::GetString(GameEditor::CUR_BUNDLE_NUMBER), "1.1");
    EXPECT_FALSE(Has("GameDesign/GameParams.xml"));
    EXPECT_FALSE(Has("GameDesign/LevelParams7.xml"));
    EXPECT_TRUE(Has("GameDesign/GameParams.csv"));
    const Profile& p = *Profile::current;
    EXPECT_EQ(p.gameParamsVersion, 0);
    EXPECT_TRUE(p.levelParamsVersion.empty());
    EXPECT_TRUE(p.rocketLevelVersion.empty());
    EXPECT_TRUE(p.multiplayerVersion.empty());
    EXPECT_EQ(p.lbLevelVersion, (std::vector<uint8_t>{3}));
}

TEST_F(GameEditorTest, SameBuildKeepsEverything) {
    Prefs::SetString(GameEditor::CUR_BUNDLE_NUMBER, "1.1");
    GameEditor::ClearOldLevelsParams("1.1");
    EXPECT_TRUE(Has("GameDesign/GameParams.xml"));
    EXPECT_TRUE(Has("GameDesign/LevelParams7.xml"));
    EXPECT_EQ(Profile::current->gameParamsVersion, 5);
    EXPECT_EQ(Profile::current->levelParamsVersion.size(), 2u);
}

TEST_F(GameEditorTest, FirstStartOfThisBuildClearsOldParamsOnce) {
    // No stored build: the tunables' version differs, so the old files go and the version is kept.
    GameEditor::ClearOldLevelsParams();
    EXPECT_FALSE(Has("GameDesign/GameParams.xml"));
    EXPECT_EQ(Profile::current->gameParamsVersion, 0);
    EXPECT_EQ(Prefs::GetString(GameEditor::CUR_BUNDLE_NUMBER), GamePrefs::instance()->BUNDLE_VER);
    EXPECT_FALSE(GamePrefs::instance()->BUNDLE_VER.empty());
    Profile::current->gameParamsVersion = 5;
    GameEditor::ClearOldLevelsParams();
    EXPECT_EQ(Profile::current->gameParamsVersion, 5);
}

TEST_F(GameEditorTest, CleanUpWithoutFolderOrProfileIsQuiet) {
    std::filesystem::remove_all(data.path / "GameDesign");
    Profile::current.reset();
    LogCapture log;
    Prefs::SetString(GameEditor::CUR_BUNDLE_NUMBER, "old");
    GameEditor::ClearOldLevelsParams("new");
    EXPECT_EQ(Prefs::GetString(GameEditor::CUR_BUNDLE_NUMBER), "new");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameEditorTest, UnreadableGameParamsAskForTheServerCopyAgain) {
    struct Case {
        const char* content; // null: no file
        int version;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><EditGameParams><BONUS_ATTACK>30</BONUS_ATTACK></EditGameParams>", 5},
        {nullptr, 0},
        {"<EditGameParams><unclosed></EditGameParams>", 0},
        {"<EditLevelParams/>", 0},
    };
    for (const Case& c : cases) {
        Profile::current->gameParamsVersion = 5;
        std::filesystem::remove(data.path / "GameDesign/GameParams.xml");
        if (c.content) data.Write("GameDesign/GameParams.xml", c.content);
        State_SelectLevel::ApplyGameParams();
        EXPECT_EQ(Profile::current->gameParamsVersion, c.version) << (c.content ? c.content : "(none)");
    }
}

TEST_F(GameEditorTest, LevelParametersApplyToNoLiveLevel) {
    EditLevelParams params;
    EXPECT_EQ(params.maxEnemyShield, -1);
    EXPECT_EQ(params.aiIntellect, -1);
    EXPECT_FLOAT_EQ(params.blackSpallFactor, 1);
    EXPECT_FALSE(params.playerBalls);
    EXPECT_FALSE(params.aiBonus1);
    EXPECT_NO_THROW(GameEditor::ExportToLevel(params, 3));
    EXPECT_FALSE(GameEditor::ApplyToSpawnerParams(nullptr, TrajectoryBalls{}));
}

TEST(EditGameParams, BombRadiusRoundTripsWithinTheEditorsRange) {
    const float old = ShopDB::BONUS_BOMB_RADIUS;
    ShopDB::BONUS_BOMB_RADIUS = 2.5f;
    EditGameParams params = EditGameParams::Create(nullptr, nullptr);
    EXPECT_FLOAT_EQ(params.BONUS_BOMB_RADIUS, 2.5f);
    EXPECT_EQ(params.BONUS_ATTACK, 25);
    for (float radius : {0.0f, 7.0f, 20.0f}) {
        params.BONUS_BOMB_RADIUS = radius;
        params.Export(nullptr, nullptr);
        EXPECT_FLOAT_EQ(ShopDB::BONUS_BOMB_RADIUS, radius);
    }
    // Values a parameter file could carry but the editor never allows are not taken.
    for (float radius : {-1.0f, 21.0f, std::numeric_limits<float>::quiet_NaN()}) {
        params.BONUS_BOMB_RADIUS = radius;
        params.Export(nullptr, nullptr);
        EXPECT_FLOAT_EQ(ShopDB::BONUS_BOMB_RADIUS, 20.0f);
    }
    ShopDB::BONUS_BOMB_RADIUS = old;
}

} // namespace
} // namespace bd
