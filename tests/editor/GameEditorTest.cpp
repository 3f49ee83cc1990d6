/*
 * Checks how design records reach the running game: old parameter files are cleared when the build
 * changes, road records fill the ball spawners, and a level record is spread over the live objects
 * of a duel level. GameEditorTest gives each test a temporary data root, an empty settings store
 * and a profile with version numbers. ExportToLevelTest adds a world with spawners, a duel, a shot
 * finder and AI bonuses, and its tests alter a common record before exporting it. The last tests
 * need neither, as they copy values between an EditGameParams record and the databases and back.
 */
#include "editor/GameEditor.h"
#include "foundation/GamePrefs.h"

#include "duel/DuelComponent.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/BestBallFinder.h"
#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "level/BallTypeCounts.h"
#include "level/Rocket.h"
#include "level/RocketFilter.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"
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
        // Comes first, so that the parameter files written and deleted below lie in the temporary
        // folder.
        data.UseAsDataRoot();
        Prefs::OpenMemory();
        Profile::current = std::make_shared<Profile>();
        // All versions start above zero or filled, so a test can tell a cleared one from one that
        // was left alone.
        Profile::current->gameParamsVersion = 5;
        Profile::current->levelParamsVersion = {1, 2};
        Profile::current->lbLevelVersion = {3};
        Profile::current->rocketLevelVersion = {4};
        Profile::current->multiplayerVersion = {5};
        data.Write("GameDesign/GameParams.xml", "<?xml version=\"1.0\"?><EditGameParams/>");
        data.Write("GameDesign/LevelParams7.xml", "<EditLevelParams/>");
        // Not an XML parameter file: it is there to show that the clean-up leaves other files of
        // the folder in place.
        data.Write("GameDesign/GameParams.csv", "0,1,2,3,4,5,6\n");
    }
    // The profile and the settings are global, so both are replaced before the next test can see
    // them.
    void TearDown() override {
        Profile::current.reset();
        Prefs::OpenMemory();
    }
    bool Has(const std::string& relative) const { return std::filesystem::exists(data.path / relative); }

    test::TempDir data;
};

TEST_F(GameEditorTest, RootFolderIsTheDataRoot) {
    EXPECT_EQ(GameEditor::rootFolder(), Files::DataRoot());
    // Compared as paths, not as strings, after the first check has shown that the editor and the
    // file layer agree.
    EXPECT_EQ(std::filesystem::path(GameEditor::rootFolder()), data.path);
}

// The stored build 1.0 differs from 1.1, which triggers the clean-up. It deletes the XML parameter
// files, resets the versions that belong to them and stores the new build number.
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
    // This list is the exception: it keeps its entry while the other versions are reset.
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
    // Called without an argument, the clean-up compares with the build number from GamePrefs and
    // stores that one.
    EXPECT_EQ(Prefs::GetString(GameEditor::CUR_BUNDLE_NUMBER), GamePrefs::instance()->BUNDLE_VER);
    EXPECT_FALSE(GamePrefs::instance()->BUNDLE_VER.empty());
    // A version set by hand serves as a marker: the second call finds the build already stored, so
    // the 5 must survive.
    Profile::current->gameParamsVersion = 5;
    GameEditor::ClearOldLevelsParams();
    EXPECT_EQ(Profile::current->gameParamsVersion, 5);
}

// The folder and the profile are both gone, so there is nothing to delete or reset. The clean-up
// must get through without an error and still store the new build, or it would run again at the
// next start.
TEST_F(GameEditorTest, CleanUpWithoutFolderOrProfileIsQuiet) {
    std::filesystem::remove_all(data.path / "GameDesign");
    Profile::current.reset();
    LogCapture log;
    Prefs::SetString(GameEditor::CUR_BUNDLE_NUMBER, "old");
    GameEditor::ClearOldLevelsParams("new");
    EXPECT_EQ(Prefs::GetString(GameEditor::CUR_BUNDLE_NUMBER), "new");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Version 0 makes the game ask for the server's copy again, and it must result whenever the local
// file cannot be used: missing, not well formed, or well formed with the wrong root element. Only
// the readable record keeps version 5.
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
        // Each case starts without the file of the case before. Removing a file that does not
        // exist is no error here, so the case after the null one works too.
        std::filesystem::remove(data.path / "GameDesign/GameParams.xml");
        if (c.content) data.Write("GameDesign/GameParams.xml", c.content);
        State_SelectLevel::ApplyGameParams();
        EXPECT_EQ(Profile::current->gameParamsVersion, c.version) << (c.content ? c.content : "(none)");
    }
}

// Short form of a road record's line: a run of length balls in the given colours, with the period
// deciding how often it comes up. An empty colour list and a length of 0 are both allowed.
BallsLine Line(int period, int length, std::vector<BALL_TYPE> colours, bool fixed = false,
               bool bomb = false) {
    BallsLine l;
    l.period = period;
    l.length = length;
    l.isCustomFixed = fixed;
    l.isBombBall = bomb;
    l.overrideBalls = std::move(colours);
    return l;
}

TEST_F(GameEditorTest, BallLinesBecomeTheSequencesOfPredictableSpawnParams) {
    PredictableRandomSpawnParams params;
    // A sequence from before: the record must replace it, so 3 sequences are expected below and
    // not 4.
    params.seq_rnds.emplace_back(3, 2);
    TrajectoryBalls road;
    road.overrideBalls = {BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN};
    road.ballsLines = {Line(4, 3, {BALL_TYPE::COLOR3_RED}), Line(9, 8, {}, false, true),
                       Line(6, 0, {BALL_TYPE::COLOR4_YELLOW, BALL_TYPE::COLOR1_BLUE}, true)};
    ASSERT_TRUE(GameEditor::ApplyToSpawnerParams(&params, road));
    EXPECT_EQ(params.overrideBalls.types, road.overrideBalls);
    ASSERT_EQ(params.seq_rnds.size(), 3u);
    EXPECT_EQ(params.seq_rnds[0].seq_len, 3);
    EXPECT_EQ(params.seq_rnds[0].customBalls.types, (std::vector<BALL_TYPE>{BALL_TYPE::COLOR3_RED}));
    EXPECT_TRUE(params.seq_rnds[1].isBombBall);
    EXPECT_EQ(params.seq_rnds[1].seq_len, 8);
    EXPECT_TRUE(params.seq_rnds[2].isCustomFixed);
    EXPECT_EQ(params.seq_rnds[2].customBalls.types.size(), 2u);
    // Changing the record after the transfer must not reach the spawner's own list.
    road.ballsLines[0].overrideBalls.clear();
    EXPECT_EQ(params.seq_rnds[0].customBalls.types.size(), 1u) << "the colours are copied";

    // A line hitting on every draw deals nothing but its runs.
    TrajectoryBalls runs;
    runs.overrideBalls = {BALL_TYPE::COLOR1_BLUE};
    // With period 1 each draw starts a run, so the blue of the road itself never appears.
    runs.ballsLines = {Line(1, 3, {BALL_TYPE::COLOR3_RED})};
    ASSERT_TRUE(GameEditor::ApplyToSpawnerParams(&params, runs));
    const std::vector<SpawnBall> balls = params.Generate(7);
    // Runs are not cut short: 7 balls are asked for, two runs of 3 give only 6, and the third one
    // brings the count to 9.
    ASSERT_EQ(balls.size(), 9u);
    for (const SpawnBall& b : balls)
        EXPECT_EQ(b.type, BALL_TYPE::COLOR3_RED);
}

// Only the predictable kind can take ball lines. Any other kind, and a null pointer too, returns
// false with one warning each, which makes the 2 counted below.
TEST_F(GameEditorTest, OtherSpawnParamsAreWarnedAboutAndKept) {
    TrainSpawnParams random;
    random.overrideBalls.types = {BALL_TYPE::COLOR2_GREEN};
    TrajectoryBalls road;
    road.overrideBalls = {BALL_TYPE::COLOR1_BLUE};
    LogCapture log;
    EXPECT_FALSE(GameEditor::ApplyToSpawnerParams(&random, road));
    EXPECT_FALSE(GameEditor::ApplyToSpawnerParams(nullptr, road));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not PredictableRandomSpawnParams"));
    // A refused transfer must leave the colours as they were, not half changed.
    EXPECT_EQ(random.overrideBalls.types, (std::vector<BALL_TYPE>{BALL_TYPE::COLOR2_GREEN}));
}

// A live duel level: spawners on two roads, the duel, the shot finder and the AI's bonuses.
class ExportToLevelTest : public GameEditorTest {
protected:
    void SetUp() override {
        GameEditorTest::SetUp();
        World::Reset();
        GameObject* go = GameObject::Create("BallManager");
        go->AddComponent<BallManager>();
        list = go->AddComponent<SpawnersList>();
        // The roads are linked in reverse, so spawner 0 feeds road 1. A transfer that went by the
        // spawner's position instead of its road would hand out the wrong supplies.
        for (int road : {1, 0}) {
            TrainSpawnerToRoadLink link;
            link.Init(SpawnParamsType::PredictableRandom);
            link.abs_road_index = road;
            list->spawners.push_back(link);
        }
        GameObject* duelGo = GameObject::Create("Duel");
        duel = duelGo->AddComponent<DuelComponent>();
        // The finder shares the duel's object, so destroying that object takes the finder away as
        // well.
        finder = duelGo->AddComponent<BestBallFinder>();
        bonuses = GameObject::Create("AI")->AddComponent<AIBonuses>();
    }
    void TearDown() override {
        // The reverse order of SetUp: the live objects go while the profile and the settings they
        // may use still exist.
        World::Reset();
        GameEditorTest::TearDown();
    }
    // The record the tests start from. The position in trajectoryBalls is the road number, so road
    // 0 gets a line of 3 and road 1 a fixed list of two colours. Only the second AI bonus is set,
    // which shows that a missing one stays empty.
    static EditLevelParams Params() {
        EditLevelParams p;
        p.diffLevel = 4;
        TrajectoryBalls first, second;
        first.overrideBalls = {BALL_TYPE::COLOR1_BLUE};
        first.ballsLines = {Line(5, 3, {})};
        second.type = SpawnParamsType::Custom;
        second.customTypes = {BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR5_VIOLET};
        p.trajectoryBalls = {first, second};
        p.aiBonus2 = AIBonusParams{BONUS::ATTACK, 2, 30};
        return p;
    }

    SpawnersList* list = nullptr;
    DuelComponent* duel = nullptr;
    BestBallFinder* finder = nullptr;
    AIBonuses* bonuses = nullptr;
};

TEST_F(ExportToLevelTest, EachSpawnerTakesTheSupplyOfItsRoad) {
    // The second argument is the level number, which turns up in error messages such as the one
    // for a road without a supply.
    GameEditor::ExportToLevel(Params(), 3);
    // The first spawner feeds road 1: the custom supply.
    auto* custom = dynamic_cast<CustomSpawnParams*>(list->spawners[0].train_spawner_params.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->generated_types,
              (std::vector<BALL_TYPE>{BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR5_VIOLET}));
    auto* predictable =
        dynamic_cast<PredictableRandomSpawnParams*>(list->spawners[1].train_spawner_params.get());
    ASSERT_NE(predictable, nullptr);
    EXPECT_EQ(predictable->overrideBalls.types, (std::vector<BALL_TYPE>{BALL_TYPE::COLOR1_BLUE}));
    ASSERT_EQ(predictable->seq_rnds.size(), 1u);
    EXPECT_EQ(predictable->seq_rnds[0].seq_len, 3);

    // No separate AI level is set in this record, so the finder gets the 4 of diffLevel.
    EXPECT_EQ(finder->difficultyLevel, 4);
    EXPECT_FALSE(bonuses->bonus1);
    ASSERT_TRUE(bonuses->bonus2);
    EXPECT_EQ(bonuses->bonus2->value, 30);
}

TEST_F(ExportToLevelTest, AMismatchedSupplyCountChangesNoSpawnerAndTheRestApplies) {
    EditLevelParams p = Params();
    // One supply is left for two spawners. None is given out then, not even the one that would fit
    // road 0.
    p.trajectoryBalls.pop_back();
    // Differs from the diffLevel of 4, so the 7 found below shows that this value has the last
    // word.
    p.aiIntellect = 7;
    LogCapture log;
    GameEditor::ExportToLevel(p, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trajectorees count missmatch, in level: 2 in params: 1"));
    for (const TrainSpawnerToRoadLink& link : list->spawners) {
        // Still the kind and the empty sequence list that Init gave it in SetUp.
        auto* predictable = dynamic_cast<PredictableRandomSpawnParams*>(link.train_spawner_params.get());
        ASSERT_NE(predictable, nullptr);
        EXPECT_TRUE(predictable->seq_rnds.empty());
    }
    EXPECT_EQ(finder->difficultyLevel, 7) << "the AI level follows the difficulty";
    EXPECT_TRUE(bonuses->bonus2);
}

TEST_F(ExportToLevelTest, ASpawnerWhoseRoadHasNoRecordKeepsItsParameters) {
    // The number of supplies still matches the number of spawners, so the count check passes and
    // the lookup by road has to catch this: the record only has roads 0 and 1.
    list->spawners[0].abs_road_index = 5;
    TrainSpawnParams* kept = list->spawners[0].train_spawner_params.get();
    LogCapture log;
    GameEditor::ExportToLevel(Params(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level 3: no ball supply for road 5"));
    // The same object, not just an equal one: a spawner without a supply must not get new
    // parameters.
    EXPECT_EQ(list->spawners[0].train_spawner_params.get(), kept);
    auto* predictable = dynamic_cast<PredictableRandomSpawnParams*>(kept);
    ASSERT_NE(predictable, nullptr);
    EXPECT_TRUE(predictable->seq_rnds.empty());
    // The other spawner, on road 0, takes its record.
    auto* other = dynamic_cast<PredictableRandomSpawnParams*>(list->spawners[1].train_spawner_params.get());
    ASSERT_NE(other, nullptr);
    // One bad link must not stop the export for the spawners after it.
    EXPECT_EQ(other->seq_rnds.size(), 1u);
}

TEST_F(ExportToLevelTest, ALevelWithoutADuelTakesOnlyItsSupplies) {
    World::Destroy(duel->gameObject());
    // The old finder went with the duel's object. A new one is needed to show that the export does
    // not reach it.
    finder = GameObject::Create("Finder")->AddComponent<BestBallFinder>();
    // Lets the destruction take effect before the export looks for a duel.
    Engine::StepFrame();
    EditLevelParams p = Params();
    p.playerStepsCount = 3;
    // The empty result means that no duel was found. The supplies are already in place by then,
    // but the finder stays at 0 although the record says 4, and the bonus is not set.
    EXPECT_FALSE(GameEditor::ExportToLevel(p, 3));
    EXPECT_NE(dynamic_cast<CustomSpawnParams*>(list->spawners[0].train_spawner_params.get()), nullptr);
    EXPECT_EQ(finder->difficultyLevel, 0);
    EXPECT_FALSE(bonuses->bonus2);
}

TEST_F(ExportToLevelTest, DuelNumbersGoToTheDuelComponent) {
    EditLevelParams p = Params();
    p.playerStepsCount = 3;
    p.enemyStepsCount = 2;
    p.enemyStartLife = 40;
    p.enemyAttack = 2;
    // The five factors from here on are all different, 2 to 6, so two of them swapped in the
    // transfer would be noticed.
    p.enemyPowerup = 3;
    p.enemyLife = 4;
    p.enemyShield = 5;
    p.enemyReflect = 6;
    p.maxEnemyShield = 70;
    p.blackSpallFactor = 0.5f;
    const std::optional<GameEditor::LiveLevelObjects> objects = GameEditor::ExportToLevel(p, 3);
    // Must hold before the members are read, because the export returns an empty optional when
    // there is no duel.
    ASSERT_TRUE(objects);
    EXPECT_EQ(objects->dc.get(), duel);
    EXPECT_EQ(objects->aiBonuses.get(), bonuses);
    EXPECT_EQ(duel->playerStepsCount, 3);
    EXPECT_EQ(duel->enemyStepsCount, 2);
    EXPECT_EQ(duel->enemyStartLife, 40);
    EXPECT_EQ(duel->maxEnemyShield, 70);
    // The record sets only the shield's cap, to 70. Its reflect cap is left at the default.
    EXPECT_EQ(duel->maxEnemyReflect, 100) << "-1 keeps the level's cap";
    EXPECT_EQ(duel->blackSpallFactor, 0.5f);
    EXPECT_EQ(duel->enemySpellFactors.attack, 2);
    EXPECT_EQ(duel->enemySpellFactors.powerup, 3);
    EXPECT_EQ(duel->enemySpellFactors.life, 4);
    EXPECT_EQ(duel->enemySpellFactors.shield, 5);
    EXPECT_EQ(duel->enemySpellFactors.reflect, 6);
}

// Two launchers, each with a colour filter; the opponent's carries the AI's bonuses below it.
TEST_F(ExportToLevelTest, LaunchersTakeTheirColoursAndTheUntaggedFirstIsTheOpponent) {
    // Removes the fixture's bonuses, so the only ones left to find are those below the opponent's
    // launcher.
    World::Destroy(bonuses->gameObject());
    // Neither launcher carries a tag, so only the order of creation tells them apart: this one
    // comes first and must be taken for the opponent.
    GameObject* enemyGo = GameObject::Create("Enemy");
    auto* enemyFilter = enemyGo->AddComponent<RocketFilter>();
    enemyGo->AddComponent<Rocket>();
    GameObject* under = GameObject::Create("Bonuses", &enemyGo->transform());
    AIBonuses* hidden = under->AddComponent<AIBonuses>();
    // Switched off on purpose: the search for the bonuses has to include inactive objects.
    under->SetActive(false);
    GameObject* playerGo = GameObject::Create("Player");
    auto* playerFilter = playerGo->AddComponent<RocketFilter>();
    playerGo->AddComponent<Rocket>();
    Engine::StepFrame();

    EditLevelParams p = Params();
    p.playerBalls = std::make_shared<BallTypeCounts>();
    // The counts are indexed by the value of BALL_TYPE, so the list must be long enough for the
    // colour set below. A count of 2 becomes two entries of that colour in the filter.
    p.playerBalls->counts.assign(14, 0);
    p.playerBalls->counts[static_cast<int>(BALL_TYPE::COLOR2_GREEN)] = 2;
    p.enemyBalls = std::make_shared<BallTypeCounts>();
    p.enemyBalls->counts.assign(14, 0);
    // Taken after the frame, when the filter has started, and just before the export, so any
    // difference comes from the export.
    const std::vector<BALL_TYPE> enemyBefore = enemyFilter->overrideBalls.types;
    const std::optional<GameEditor::LiveLevelObjects> objects = GameEditor::ExportToLevel(p, 3);
    ASSERT_TRUE(objects);
    EXPECT_EQ(objects->enemyRocket.get(), enemyGo->GetComponent<Rocket>());
    EXPECT_EQ(playerFilter->overrideBalls.types,
              (std::vector<BALL_TYPE>{BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR2_GREEN}));
    EXPECT_EQ(enemyFilter->overrideBalls.types, enemyBefore) << "counts all 0 keep the filter";
    EXPECT_EQ(objects->aiBonuses.get(), hidden);
    EXPECT_FALSE(under->activeSelf()) << "found without switching it on";
    ASSERT_TRUE(hidden->bonus2);
}

// Create copies the values out of the databases and Export writes them back. A null database is
// allowed and skipped, as the second argument shows here.
TEST(EditGameParams, StarsEntriesGatesAndFactorsRoundTrip) {
    StarsDB stars;
    stars.db.resize(3);
    stars.db[1].stepsTo3Stars = 12;
    stars.db[2].reward1Stars = 5;
    stars.passData = {StarsDB::LevelPass{10, 20}, StarsDB::LevelPass{30, 45}};
    stars.shieldBallProcFactor = 7;
    stars.reflectBallProcFactor = 8;
    EditGameParams params = EditGameParams::Create(&stars, nullptr);
    ASSERT_EQ(params.levelStars.size(), 3u);
    EXPECT_EQ(params.levelStars[1].stepsTo3Stars, 12);
    EXPECT_EQ(params.passData.size(), 2u);
    EXPECT_FLOAT_EQ(params.shieldBallProcFactor, 7);

    // A record with fewer entries changes only the first ones; the gates take the record's length.
    params.levelStars.resize(2);
    params.levelStars[1].stepsTo3Stars = 10;
    // The gates are replaced as a whole list, so the two from before shrink to this one, while the
    // star entries are matched by position and keep their count.
    params.passData = {StarsDB::LevelPass{15, 9}};
    params.reflectBallProcFactor = 4;
    params.Export(&stars, nullptr);
    ASSERT_EQ(stars.db.size(), 3u);
    EXPECT_EQ(stars.db[1].stepsTo3Stars, 10);
    // Entry 2 lies beyond the shortened record and keeps the 5 set at the start.
    EXPECT_EQ(stars.db[2].reward1Stars, 5);
    ASSERT_EQ(stars.passData.size(), 1u);
    EXPECT_EQ(stars.passData[0].levelNum, 15);
    EXPECT_FLOAT_EQ(stars.reflectBallProcFactor, 4);
    EXPECT_FLOAT_EQ(stars.shieldBallProcFactor, 7);
}

TEST(EditGameParams, BombRadiusRoundTripsWithinTheEditorsRange) {
    // The radius is a static that other code shares, so it is saved here and put back at the end.
    const float old = ShopDB::BONUS_BOMB_RADIUS;
    ShopDB::BONUS_BOMB_RADIUS = 2.5f;
    EditGameParams params = EditGameParams::Create(nullptr, nullptr);
    EXPECT_FLOAT_EQ(params.BONUS_BOMB_RADIUS, 2.5f);
    // Without databases to read from, this bonus has its default of 25.
    EXPECT_EQ(params.BONUS_ATTACK, 25);
    // Both ends of the range, 0 and 20, are allowed values. 20 comes last and is what the refused
    // values below must leave in place.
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
