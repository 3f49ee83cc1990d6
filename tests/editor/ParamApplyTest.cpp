// The parameter files applied at run time: the game parameters over the stars table and the shop,
// earned stars kept under new thresholds, a level's file over its duel, and the parameters extracted
// from a loaded level.
#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ai/BestBallFinder.h"
#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "editor/GameEditor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/XMLSerializator.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Writes the entries and the bonus with the game's own serializer, so a test can't get the file
// format wrong. The other fields keep their defaults; the level gates are among them and come out
// empty, which is why applying such a file clears the gate that the fixture puts in the table.
std::string Stars(const std::vector<StarsDB::LevelStars>& entries, int bonusAttack = 25) {
    EditGameParams g;
    g.levelStars = entries;
    g.BONUS_ATTACK = bonusAttack;
    return XMLSerializator::GetSerializer<EditGameParams>().Write(g);
}

// A data root, a profile, and an inactive game manager with a stars table of three entries.
class ParamApply : public ::testing::Test {
protected:
    // The data root comes first, so that files read and written from here on lie in the temporary
    // directory. The backup of the stars table is static: left over from another test, it would be
    // taken for the previous thresholds of this test's table.
    void SetUp() override {
        data.UseAsDataRoot();
        Profile::current = std::make_shared<Profile>();
        GameObject* go = GameObject::Create("GameManager");
        go->SetActive(false);
        gm = go->AddComponent<GameManager>();
        GameManager::instance = Ref<GameManager>(gm);
        auto table = std::make_unique<StarsDB>();
        // An entry's first two numbers are the steps to 3 and to 2 stars, and its fourth is the
        // reward for 3 stars: level 1 gives 3 stars up to 12 steps and 2 stars up to 14. Entry 0
        // is blank, so an index here is also a level number.
        table->db = {{}, {12, 14, 20, 30, 20, 10}, {8, 10, 12, 3, 2, 1}};
        table->passData = {{9, 30}};
        // Resources takes the table over; the raw pointer is good until TearDown unloads the
        // asset.
        stars = static_cast<StarsDB*>(Resources::RegisterAsset("Test/ParamStars", std::move(table)));
        gm->starsDB = stars;
        GameEditor::backupStarsDB.reset();
    }
    // The manager's instance and the world go before the table is unloaded, since the manager's
    // object still refers to it.
    void TearDown() override {
        GameEditor::backupStarsDB.reset();
        GameManager::instance = Ref<GameManager>();
        World::Reset();
        Resources::UnloadAsset("Test/ParamStars");
        Profile::current.reset();
    }

    test::TempDir data;
    GameManager* gm = nullptr;
    StarsDB* stars = nullptr;
};

// The file has two entries and the table three, so entries 0 and 1 are overwritten and entry 2
// keeps its 8 steps. The gates follow another rule: their list is replaced whole, and the file's
// empty list removes the one gate.
TEST_F(ParamApply, GameFileSetsTheFirstStarsEntriesAndTheBonusValues) {
    data.Write("GameDesign/GameParams.xml", Stars({{}, {11, 13, 19, 33, 22, 11}}, 40));
    // A nonzero version makes the outcome visible: an applied file leaves it alone, while the
    // refused one in the next test sets it to 0.
    Profile::current->gameParamsVersion = 6;
    GameEditor::ApplyGameParamsUpdateFromXML();
    ASSERT_EQ(stars->db.size(), 3u) << "the table keeps its length";
    EXPECT_EQ(stars->db[1].stepsTo3Stars, 11);
    EXPECT_EQ(stars->db[1].reward3Stars, 33);
    EXPECT_EQ(stars->db[2].stepsTo3Stars, 8) << "entries past the file's keep their values";
    EXPECT_TRUE(stars->passData.empty()) << "the gates take the file's length";
    EXPECT_EQ(ShopDB::BONUS_ATTACK, 40);
    EXPECT_EQ(Profile::current->gameParamsVersion, 6);
}

TEST_F(ParamApply, RefusedGameFileKeepsTheTablesAndAsksForTheServerCopy) {
    // The file is well-formed, but holds a reward of -1. The bonus of 40 stands before it and is
    // valid by itself, so an unchanged bonus shows that the file is refused as a whole and not
    // just from the bad entry on.
    data.Write(
        "GameDesign/GameParams.xml",
        "<?xml version=\"1.0\"?><EditGameParams><BONUS_ATTACK>40</BONUS_ATTACK><levelStars><LevelStars>"
        "<reward1Stars>-1</reward1Stars></LevelStars></levelStars></EditGameParams>");
    Profile::current->gameParamsVersion = 6;
    const int attack = ShopDB::BONUS_ATTACK;
    LogCapture log;
    GameEditor::ApplyGameParamsUpdateFromXML();
    EXPECT_EQ(stars->db[0].reward1Stars, 0);
    EXPECT_EQ(stars->passData.size(), 1u);
    EXPECT_EQ(ShopDB::BONUS_ATTACK, attack);
    EXPECT_EQ(Profile::current->gameParamsVersion, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Problems();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameParams.xml")) << log.Problems();
}

// Level 1: 12 steps earned 3 stars under a 3-star threshold of 12; the threshold moves to 10 (the
// 2-star one stays 14), and the stored steps move to 10 so the 3 stars stay. Level 2's steps give the
// same stars under both tables and stay.
TEST_F(ParamApply, EarnedStarsStayUnderNewThresholds) {
    // Level 2's 9 steps are over its 3-star limit of 8 and within its 2-star limit, which moves
    // from 10 to 11, so they give 2 stars both times. Level 1's 12 steps would fall to 2 stars
    // under the new limits of 10 and 14.
    Profile::current->levelSteps = {0, 12, 9};
    // The first file repeats the table's own entries. Stored steps are converted by comparing two
    // sets of thresholds, so one application has to record the old set before the second can
    // compare with it.
    data.Write("GameDesign/GameParams.xml", Stars(stars->db));
    GameEditor::ApplyGameParamsUpdateFromXML();
    EXPECT_FALSE(gm->forceSaveProfile) << "the first application only makes the backup";
    data.Write("GameDesign/GameParams.xml", Stars({{}, {10, 14, 20, 30, 20, 10}, {8, 11, 12, 3, 2, 1}}));
    GameEditor::ApplyGameParamsUpdateFromXML();
    EXPECT_EQ(Profile::current->levelSteps, (std::vector<int32_t>{0, 10, 9}));
    EXPECT_EQ(stars->db[1].GetStarsForSteps(Profile::current->levelSteps[1]), 3);
    EXPECT_TRUE(gm->forceSaveProfile);
}

TEST_F(ParamApply, ImportTakesTheGameTablesAndHealthCostsFallBackToAttack) {
    auto upgrades = std::make_unique<UpgradesDB>();
    // No health costs are given, so the import has to fill that list from the attack costs, 3 and
    // 6.
    upgrades->attackCosts = {3, 6};
    upgrades->shieldCosts = {4};
    gm->upgradesDB =
        static_cast<UpgradesDB*>(Resources::RegisterAsset("Test/ParamUpgrades", std::move(upgrades)));
    // The bonus is static and outlives the fixture. It is put back right after the import, ahead
    // of the checks, so the 7 does not reach other tests.
    const int hpRegen = ShopDB::BONUS_HP_REGEN;
    ShopDB::BONUS_HP_REGEN = 7;
    const EditGameParams g = GameEditor::ImportGameParams();
    ShopDB::BONUS_HP_REGEN = hpRegen;
    EXPECT_EQ(g.levelStars.size(), 3u);
    EXPECT_EQ(g.attackCosts, (std::vector<int>{3, 6}));
    EXPECT_EQ(g.shieldCosts, (std::vector<int>{4}));
    EXPECT_EQ(g.ulmaHealthCosts, (std::vector<int>{3, 6}));
    EXPECT_EQ(g.BONUS_HP_REGEN, 7);
    // The manager lives on until TearDown, so its reference is dropped before the asset behind it
    // is unloaded.
    gm->upgradesDB = Ref<UpgradesDB>();
    Resources::UnloadAsset("Test/ParamUpgrades");
}

TEST_F(ParamApply, LevelDescriptionTakesTheLevelsRecord) {
    LevelDesc desc;
    // A marker: it must survive the first call, which finds no file, and give way to the file's 4
    // in the second.
    desc.playerStepsCount = 1;
    GameEditor::ExtractLevelDescFromLevel(5, desc);
    EXPECT_EQ(desc.playerStepsCount, 1) << "no file: the description stays";
    EditLevelParams p;
    p.playerStepsCount = 4;
    p.enemyStepsCount = 2;
    p.enemyStartLife = 60;
    p.enemyShield = 9;
    ASSERT_TRUE(GameEditor::SaveLevelParams(p, 5));
    GameEditor::ExtractLevelDescFromLevel(5, desc);
    EXPECT_EQ(desc.playerStepsCount, 4);
    EXPECT_EQ(desc.enemyStepsCount, 2);
    EXPECT_EQ(desc.enemyStartLife, 60);
    EXPECT_EQ(desc.enemySpellFactors.shield, 9);
}

// A live duel level's parameters are extracted, saved, and applied again to the same level.
TEST_F(ParamApply, ExtractedParametersRoundTripThroughTheLevelsFile) {
    GameObject* bm = GameObject::Create("BallManager");
    bm->AddComponent<BallManager>();
    auto* list = bm->AddComponent<SpawnersList>();
    // One spawner of each kind: the first two have a form in the level's file, while the
    // full-random one is skipped with a warning. That leaves two roads in the file, in the order
    // of the spawners.
    TrainSpawnerToRoadLink predictable, custom, random;
    predictable.Init(SpawnParamsType::PredictableRandom);
    // Init creates the parameter object for the chosen kind, so the cast to the concrete type has
    // to come after it.
    auto* pp = dynamic_cast<PredictableRandomSpawnParams*>(predictable.train_spawner_params.get());
    pp->overrideBalls.types = {BALL_TYPE::COLOR2_GREEN};
    // The arguments are the period and the length, which come back from the file as 6 and 2.
    PredictableRandomSpawnParams::SequenceRnd seq(6, 2);
    seq.isCustomFixed = true;
    seq.customBalls.types = {BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR3_RED};
    pp->seq_rnds = {seq};
    custom.Init(SpawnParamsType::Custom);
    dynamic_cast<CustomSpawnParams*>(custom.train_spawner_params.get())->generated_types = {
        BALL_TYPE::COLOR4_YELLOW};
    random.Init(SpawnParamsType::FullRandom);
    list->spawners = {predictable, custom, random};
    GameObject* duelGo = GameObject::Create("Duel");
    auto* duel = duelGo->AddComponent<DuelComponent>();
    duelGo->AddComponent<BestBallFinder>()->difficultyLevel = 3;
    duel->playerStepsCount = 3;
    duel->enemyStepsCount = 2;
    duel->enemyStartLife = 90;
    duel->maxEnemyShield = 55;
    // 2.7 tells truncation from rounding: the file gets 2, where rounding would give 3.
    duel->enemySpellFactors.attack = 2.7f;

    LogCapture log;
    ASSERT_TRUE(GameEditor::SaveCurrentLevelToXML(8));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not PredictableRandomSpawnParams")) << log.Problems();
    const std::optional<EditLevelParams> p = GameEditor::LoadLevelParams(8);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->enemyStartLife, 90);
    EXPECT_EQ(p->maxEnemyShield, 55);
    EXPECT_EQ(p->enemyAttack, 2) << "spell factors are truncated";
    EXPECT_EQ(p->diffLevel, 3);
    EXPECT_EQ(p->aiIntellect, -1);
    ASSERT_EQ(p->trajectoryBalls.size(), 2u) << "the full-random spawner is left out";
    EXPECT_EQ(p->trajectoryBalls[0].type, SpawnParamsType::PredictableRandom);
    EXPECT_EQ(p->trajectoryBalls[0].overrideBalls, (std::vector<BALL_TYPE>{BALL_TYPE::COLOR2_GREEN}));
    ASSERT_EQ(p->trajectoryBalls[0].ballsLines.size(), 1u);
    EXPECT_EQ(p->trajectoryBalls[0].ballsLines[0].period, 6);
    EXPECT_EQ(p->trajectoryBalls[0].ballsLines[0].length, 2);
    EXPECT_TRUE(p->trajectoryBalls[0].ballsLines[0].isCustomFixed);
    EXPECT_EQ(p->trajectoryBalls[1].customTypes, (std::vector<BALL_TYPE>{BALL_TYPE::COLOR4_YELLOW}));

    // The live value is spoilt so that the 90 expected below can only come from the file. The log
    // is cleared for the same reason: the messages checked next must belong to the application and
    // not to the save.
    duel->enemyStartLife = 1;
    log.Clear();
    EXPECT_TRUE(GameEditor::ApplyLevelParamsToLevelFromEditor(8));
    EXPECT_EQ(duel->enemyStartLife, 90);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading lp...")) << log.Problems();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No"));
    // No file was saved for level 9, so the call returns false and logs the other answer.
    EXPECT_FALSE(GameEditor::ApplyLevelParamsToLevelFromEditor(9));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "yes"));
    // Level 8 has a scene of its own; level 100 is a blob level and takes no file.
    duel->enemyStartLife = 1;
    EXPECT_TRUE(GameEditor::ApplyLevelParamsToLevel(8));
    EXPECT_EQ(duel->enemyStartLife, 90);
    // The file for level 100 does exist, so the refusal below comes from the kind of level and not
    // from a missing file.
    ASSERT_TRUE(GameEditor::SaveLevelParams(*p, 100));
    EXPECT_FALSE(GameEditor::ApplyLevelParamsToLevel(100));
}

// "LevelParams1.xml" in the data root reaches the duel of level 1 as the game starts it (a data root
// whose files are of this build: a new build deletes them first).
TEST(ParamApplyLevel, LevelOnesFileReachesItsDuel) {
    test::HeadlessGame game;
    Prefs::SetString(GameEditor::CUR_BUNDLE_NUMBER, GamePrefs::instance()->BUNDLE_VER);
    EditLevelParams p;
    p.playerStepsCount = 4;
    p.enemyStepsCount = 2;
    p.enemyStartLife = 77;
    game.data.Write("GameDesign/LevelParams1.xml",
                    XMLSerializator::GetSerializer<EditLevelParams>().Write(p));
    ASSERT_TRUE(LevelBoot::StartLevel(1));
    // The level is built over the following frames; the duel's instance is looked up only after
    // them.
    Engine::RunHeadless(30);
    DuelComponent* duel = DuelComponent::instance.get();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->enemyStartLife, 77);
    EXPECT_EQ(duel->playerStepsCount, 4);
    ASSERT_TRUE(duel->system);
    // The life has to reach the running duel system as well as the component, so the file must be
    // applied before the system is set up from the component.
    EXPECT_EQ(duel->system->enemy.init_life, 77);
    EXPECT_EQ(game.log.Count(LogLevel::Error), 0) << game.log.Problems();
}

} // namespace
} // namespace bd
