// What the game manager answers and makes for the rest of the game: build and platform questions,
// tutorial bits, level descriptions, the money facade, balls and bonuses, the backdrop and tweens.
#include "content/BallTemplates.h"
#include "engine/core/Engine.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/BuildData.h"
#include "foundation/LocDB.h"
#include "level/BaseLevel.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "net/Connector.h"
#include "profile/LifeMoney.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Bonus.h"
#include "tests/foundation/GameManagerFixture.h"

#include <memory>

namespace bd {
namespace {

// Calls the game manager's queries and factories directly and compares their answers with small
// tables built in the tests. Test tables are registered as assets, handed to the manager as
// pointers and unloaded again, which also shows how it copes with a table that has gone. Frames
// are stepped only where drawing, destruction or tweens need them. Shop prices and the connector
// are shared by the whole process, so tests that change them rely on the teardown to put them
// back.
class GameManagerServices : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
    }
    // ResetRun does not touch the shop prices or the connector, so a value left here would leak
    // into the next test.
    void TearDown() override {
        ShopDB::coinCost = 1;
        ShopDB::coinSapphireCost = 2;
        ShopDB::coinDiamondCost = 3;
        Connector::instance()->gameId = 0;
        Connector::instance()->botGame = false;
        GameManagerTest::TearDown();
    }

    GameManager* gm = nullptr;
};

TEST_F(GameManagerServices, TutorialBitsWrapAtThirtyTwo) {
    EXPECT_FALSE(gm->IsTutorialShowed(1));
    // 33 wraps to bit 1 (33 - 32), so the mask becomes 1 << 1 = 2 and tutorial 1 counts as shown
    // too.
    gm->SetTutorialShowed(33);
    EXPECT_TRUE(gm->IsTutorialShowed(1));
    EXPECT_EQ(Profile::current->tutorShowedMask, 2);
    // Bit 31 is the top bit of a 32-bit mask, the edge where a signed shift or test could go
    // wrong; 63 wraps to the same bit.
    gm->SetTutorialShowed(31);
    EXPECT_TRUE(gm->IsTutorialShowed(63));
    // Clearing 1 also clears 33, which shares its bit, and must leave bit 31 alone.
    gm->ResetTutorialShowed(1);
    EXPECT_FALSE(gm->IsTutorialShowed(33));
    EXPECT_TRUE(gm->IsTutorialShowed(31));
}

TEST_F(GameManagerServices, LevelDescriptionsAreNumberedFromOne) {
    auto db = std::make_unique<LevelsDB>();
    // Two entries make 1 and 2 the only valid numbers: number n reads index n - 1, and 0,
    // negatives and 3 give null.
    db->descArray.resize(2);
    db->descArray[0].levelName = "first";
    db->descArray[1].levelName = "second";
    gm->levelsDB = static_cast<LevelsDB*>(Resources::RegisterAsset("Test/LevelsDB", std::move(db)));
    EXPECT_EQ(gm->GetLevelDesc(0), nullptr);
    EXPECT_EQ(gm->GetLevelDesc(-4), nullptr);
    ASSERT_NE(gm->GetLevelDesc(1), nullptr);
    EXPECT_EQ(gm->GetLevelDesc(1)->levelName, "first");
    EXPECT_EQ(gm->GetLevelDesc(2)->levelName, "second");
    EXPECT_EQ(gm->GetLevelDesc(3), nullptr);
    Resources::UnloadAsset("Test/LevelsDB");
    // The manager still refers to the unloaded table here, and has to answer null instead of
    // reading freed entries.
    EXPECT_EQ(gm->GetLevelDesc(1), nullptr);
}

TEST_F(GameManagerServices, TheLevelNumberComesFromTheSceneUnlessTheLevelSetsItsOwn) {
    // Levels start at scene index 6 and count from one, so scene 8 is level 8 - 6 + 1 = 3.
    World::Get().currentSceneIndex = 8;
    EXPECT_EQ(gm->CalculateLevelNumber(), 3);
    GameObject* go = GameObject::Create("Level");
    auto* level = go->AddComponent<BaseLevel>();
    // A level that leaves its override at the default does not change the number taken from the
    // scene.
    EXPECT_EQ(gm->CalculateLevelNumber(), 3);
    level->overrideLevelNum = 135;
    EXPECT_EQ(gm->CalculateLevelNumber(), 135);
    EXPECT_EQ(GameManager::lbLevelsCount, 89);
}

TEST_F(GameManagerServices, QualityLevelChangesOnlyOutsideMobileBuilds) {
    Platform::SetQualityLevel(0);
    EXPECT_FALSE(gm->highQualityGraph());
    gm->buildData->mobile = true;
    // On a mobile build the setter does nothing, so the platform stays at level 0.
    gm->set_highQualityGraph(true);
    EXPECT_EQ(Platform::QualityLevel(), 0);
    gm->buildData->mobile = false;
    gm->set_highQualityGraph(true);
    EXPECT_EQ(Platform::QualityLevel(), 1);
    EXPECT_TRUE(gm->highQualityGraph());
    // Writing only the manager's field changes the answer while the platform was last set to 1, so
    // the getter depends on that field and not on the platform alone.
    gm->qualityLevel = 0;
    EXPECT_FALSE(gm->highQualityGraph());
}

TEST_F(GameManagerServices, BuildFlagsComeFromTheBuildData) {
    EXPECT_TRUE(gm->standalone());
    EXPECT_FALSE(gm->steam());
    EXPECT_FALSE(gm->isMobile());
    EXPECT_EQ(gm->levelsStartIndex(), 6);
    // Without build data the flags answer false, and the start index falls back to 6 instead of 0,
    // so level numbers still come out right.
    gm->buildData.reset();
    EXPECT_FALSE(gm->standalone());
    EXPECT_EQ(gm->levelsStartIndex(), 6);
}

TEST_F(GameManagerServices, NetworkGameKinds) {
    Connector* c = Connector::instance();
    EXPECT_FALSE(GameManager::IsMutliPlayerGame());
    // A game id other than 0 marks a network game. The bot flag then decides between an active net
    // game and a bot game, which exclude each other.
    c->gameId = 5;
    EXPECT_TRUE(GameManager::IsMutliPlayerGame());
    EXPECT_TRUE(GameManager::IsActiveNetGame());
    EXPECT_FALSE(GameManager::IsBotGame());
    c->botGame = true;
    EXPECT_FALSE(GameManager::IsActiveNetGame());
    EXPECT_TRUE(GameManager::IsBotGame());
}

TEST_F(GameManagerServices, RussianIsAvailableForARussianDeviceOrLanguage) {
    Platform::SetSystemLanguage("Russian");
    EXPECT_TRUE(GameManager::isRuAvaliable());
    Platform::SetSystemLanguage("German");
    // The test does not fix the current language, so on a German device the expected answer is
    // worked out from it.
    EXPECT_EQ(GameManager::isRuAvaliable(), LocDB::curLangID() == "RU");
}

TEST_F(GameManagerServices, TheMoneyPanelsStayHiddenInThisEdition) {
    // Both panels are asked for and both stay hidden, yet the offset of 40 is still passed on.
    gm->SetMoneyLife(true, true, 40);
    EXPECT_FALSE(gm->lifeMoney->moneyShown);
    EXPECT_FALSE(gm->lifeMoney->lifeShown);
    EXPECT_EQ(gm->lifeMoney->leftOffset, 40);
}

TEST_F(GameManagerServices, CoinKindsAreWorthTheShopsValues) {
    ShopDB::coinCost = 1;
    ShopDB::coinSapphireCost = 5;
    ShopDB::coinDiamondCost = 20;
    EXPECT_EQ(GameManager::GetCointAmmount(COINT_TYPE::COIN), 1);
    EXPECT_EQ(GameManager::GetCointAmmount(COINT_TYPE::SAPPHIRE), 5);
    EXPECT_EQ(GameManager::GetCointAmmount(COINT_TYPE::DIAMOND), 20);
    // A value outside the enum is worth 1, like a plain coin, so an unknown kind never gives 0.
    EXPECT_EQ(GameManager::GetCointAmmount(static_cast<COINT_TYPE>(7)), 1);
}

// ChangeCoins is static and needs only the two shop prices, so this runs without a manager. The
// suite has its own name because googletest does not allow TEST and TEST_F to share one.
TEST(GameManagerCoins, ChangeCoinsKeepsTheValueAndLeavesCoinsToThrow) {
    struct Case {
        int s, d, value;
        int coins, sapphires, diamonds;
    };
    // With prices 0 and 4, the value 9 is first 2 diamonds and 1 coin. No sapphires can be made,
    // so one diamond breaks into 4 coins, leaving 5 coins and 1 diamond.
    const Case cases[] = {
        // 10 = 3 diamonds + 1 coin; no sapphire left, so a diamond breaks into a sapphire and a coin.
        {2, 3, 10, 2, 1, 2},
        // 12 = 4 diamonds, nothing plain: a diamond breaks into a sapphire and a coin.
        {2, 3, 12, 1, 1, 3},
        // 14 = 2 diamonds: one breaks into 3 sapphires and a coin, then a sapphire into coins.
        {2, 7, 14, 3, 2, 1},
        // 7 = 1 diamond + 1 sapphire + 0: the sapphire becomes coins.
        {2, 5, 7, 2, 0, 1},
        // Too little for a diamond.
        {2, 5, 3, 1, 1, 0},
        {5, 20, 0, 0, 0, 0},
        // Divisors of 0 give no pieces.
        {0, 0, 9, 9, 0, 0},
        {0, 4, 9, 5, 0, 1},
        // 200 = 2 diamonds: one breaks into 10 sapphires, then a sapphire into 10 coins.
        {10, 100, 200, 10, 9, 1},
    };
    for (const Case& c : cases) {
        ShopDB::coinSapphireCost = c.s;
        ShopDB::coinDiamondCost = c.d;
        // The coins argument carries the whole value in and the remainder out. The 99s are junk
        // that the call must overwrite, even when a price is 0.
        int coins = c.value, sapphires = 99, diamonds = 99;
        GameManager::ChangeCoins(coins, sapphires, diamonds);
        EXPECT_EQ(coins, c.coins) << c.value << " with " << c.s << "/" << c.d;
        EXPECT_EQ(sapphires, c.sapphires) << c.value << " with " << c.s << "/" << c.d;
        EXPECT_EQ(diamonds, c.diamonds) << c.value << " with " << c.s << "/" << c.d;
        // No value may be lost in the change: for 200 at prices 10 and 100 this is 10 + 9 * 10 + 1
        // * 100.
        EXPECT_EQ(coins + sapphires * c.s + diamonds * c.d, c.value);
    }
    // No fixture teardown runs for this test, so it restores the shared prices itself.
    ShopDB::coinSapphireCost = 2;
    ShopDB::coinDiamondCost = 3;
}

TEST_F(GameManagerServices, StarsForStepsFollowTheStarsTable) {
    gm->starsDB = nullptr;
    EXPECT_EQ(gm->CalcStarsForLevel(5, 10), 0); // no table
    auto db = std::make_unique<StarsDB>();
    db->db.resize(6);
    // The stars table is indexed by the level number itself, unlike the level descriptions. Its
    // first two numbers are step limits: up to 10 steps earn 3 stars, 11 to 15 earn 2, and more
    // still earn 1.
    db->db[5] = {10, 15, 30, 40, 25, 10};
    db->passData = {{8, 12}};
    gm->starsDB = static_cast<StarsDB*>(Resources::RegisterAsset("Test/StarsDB", std::move(db)));
    EXPECT_EQ(gm->CalcStarsForLevel(5, 10), 3);
    EXPECT_EQ(gm->CalcStarsForLevel(5, 11), 2);
    EXPECT_EQ(gm->CalcStarsForLevel(5, 15), 2);
    EXPECT_EQ(gm->CalcStarsForLevel(5, 16), 1);
    EXPECT_EQ(gm->CalcStarsForLevel(5, 500), 1);
    // Zero steps means the level was not played, so it earns nothing even though 0 is below the
    // first limit.
    EXPECT_EQ(gm->CalcStarsForLevel(5, 0), 0);
    EXPECT_EQ(gm->CalcStarsForLevel(4, 5), 0); // an entry without a step limit
    EXPECT_EQ(gm->CalcStarsForLevel(6, 5), 0); // beyond the table
    EXPECT_TRUE(gm->CheckValidLevelStarsAndRewards(5));
    LogCapture log;
    // Level 4 has an entry left blank by the resize and level 9 has none at all; each is reported
    // with its own message.
    EXPECT_FALSE(gm->CheckValidLevelStarsAndRewards(4));
    EXPECT_FALSE(gm->CheckValidLevelStarsAndRewards(9));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid entry in StarDB for level: 4"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not entry in StarDB for level: 9"));
    // Level 8 is a gate of 12 stars: blocked until it is passed.
    EXPECT_TRUE(gm->IsLevelWithBlock(8));
    EXPECT_FALSE(gm->IsLevelWithBlock(5));
    // Starting at -1 shows which values the call writes. The stars needed are filled in even when
    // it returns false.
    int stars = -1, toPass = -1, keys = -1;
    EXPECT_FALSE(gm->GetLevelPassData(8, stars, toPass, keys));
    EXPECT_EQ(toPass, 12);
    // Recording the level as passed is enough to open the gate.
    Profile::current->levelPasses.push_back(8);
    EXPECT_TRUE(gm->GetLevelPassData(8, stars, toPass, keys));
    EXPECT_TRUE(gm->GetLevelPassData(5, stars, toPass, keys));
    // A level without a gate overwrites the earlier 12 with 0, so callers do not see a stale
    // requirement.
    EXPECT_EQ(toPass, 0);
    Resources::UnloadAsset("Test/StarsDB");
}

TEST_F(GameManagerServices, BallsAreMadeFromTheTemplateWithTheirColoursMesh) {
    GameObject* go = gm->InstantiateBall(BALL_TYPE::COLOR3_RED);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Ball_Red");
    EXPECT_NE(go->GetComponent<Ball>(), nullptr);
    ASSERT_GE(go->transform().childCount(), 1);
    // The template's first child is the holder for the visual, and the colour's mesh must be the
    // only thing under it.
    Transform* node = go->transform().GetChild(0);
    ASSERT_EQ(node->childCount(), 1);
    GameObject* mesh = node->GetChild(0)->gameObject();
    EXPECT_EQ(mesh->name, "Ball_Red");
    EXPECT_NE(mesh->GetComponent<Sprite>(), nullptr);
    // The black ball has a second renderer for its power glow.
    GameObject* black = gm->InstantiateBall(BALL_TYPE::COLOR7_BLACK);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->GetComponentsInChildren<Renderer>(true).size(), 2u);
    EXPECT_EQ(gm->InstantiateBall(BALL_TYPE::NONE), nullptr);
}

TEST_F(GameManagerServices, BonusesAreMadeFromTheirKindsVisual) {
    for (BONUS_TYPE kind : {BONUS_TYPE::COIN, BONUS_TYPE::COIN_SAPPHIRE, BONUS_TYPE::COIN_DIAMOND,
                            BONUS_TYPE::RADIUS_EXPLODE, BONUS_TYPE::TIME_BOMB}) {
        GameObject* go = gm->InstantiateBonus(kind);
        ASSERT_NE(go, nullptr) << BonusTypeName(kind);
        // Bonuses carry a Ball component just as coloured balls do.
        EXPECT_NE(go->GetComponent<Ball>(), nullptr);
        EXPECT_NE(go->GetComponentInChildren<Sprite>(), nullptr);
    }
    EXPECT_EQ(gm->InstantiateBonus(BONUS_TYPE::NONE), nullptr);
}

TEST_F(GameManagerServices, AVisualGoesUnderTheTemplatesFirstChildAndNamesTheBall) {
    GameObject* visual = GameObject::Create("Pebble");
    GameObject* ball = gm->CreateBallForVisual(visual);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name, "Pebble");
    // The visual is moved under the ball, not copied, so the caller's pointer now refers to a part
    // of the ball.
    EXPECT_EQ(visual->transform().parent(), ball->transform().GetChild(0));
    gm->ballTemplate = "Test/NoSuchBall";
    LogCapture log;
    GameObject* lost = GameObject::Create("Lost");
    EXPECT_EQ(gm->CreateBallForVisual(lost), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found ball template: Test/NoSuchBall"));
    // On failure the call also destroys the visual it was given, so a caller must not go on using
    // it after a null result.
    EXPECT_TRUE(lost->IsDestroying());
}

TEST_F(GameManagerServices, CheckBallsReportsEachFaultOfTheTable) {
    {
        // The inner scope ends this capture before the table is damaged, so the two runs are
        // counted apart.
        LogCapture log;
        GameManager::CheckBalls();
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    GamePrefs* prefs = GamePrefs::instance();
    // This copies the list but shares its entries. The test therefore swaps in a new BallInfo;
    // editing an existing one would survive the restore.
    auto saved = prefs->BALLS;
    auto wrong = std::make_shared<BallInfo>();
    wrong->type = BALL_TYPE::COLOR1_BLUE;
    wrong->colorName = "Impostor";
    prefs->BALLS[2] = wrong;
    prefs->BALLS[4] = nullptr;
    prefs->BALLS.pop_back();
    LogCapture log;
    GameManager::CheckBalls();
    prefs->BALLS = saved;
    // The whole list is compared, so order matters: the count first, then the slots in rising
    // order. Neither a wrong count nor a bad slot stops the scan.
    EXPECT_EQ(Messages(log, LogLevel::Error),
              (std::vector<std::string>{"Balls count missmatch!", "BallType error for: Impostor",
                                        "BallInfo is null at: 4"}));
}

// Calls DrawBackFone from OnGUI, so that the drawing happens inside the frame's GUI pass and lands
// in its draw list.
class BackdropPainter final : public Component {
    BD_TYPE(BackdropPainter, Component)
public:
    Color colour;
    void OnGUI() override { GameManager::instance->DrawBackFone(colour); }
};

// Gives the counter tween a live component to belong to, with the number it changes stored inside.
class Counter final : public Component {
    BD_TYPE(Counter, Component)
public:
    int value = 0;
};

TEST_F(GameManagerServices, BackdropIsDrawnOverTheScreenOnlyWhenVisible) {
    GUIPresenter::Install();
    auto* painter = GameObject::Create("Painter")->AddComponent<BackdropPainter>();
    painter->colour = Color{1, 1, 1, 0};
    Engine::StepFrame();
    // A fully transparent colour sets the baseline. The frame may hold other commands, so the
    // visible case is checked as more than this and not as an exact count.
    size_t empty = GUI::FrameDrawList().commands.size();
    painter->colour = Color{1, 1, 1, 0.5f};
    Engine::StepFrame();
    EXPECT_GT(GUI::FrameDrawList().commands.size(), empty);
}

TEST_F(GameManagerServices, CounterTweensRunInRealTime) {
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    TweenPtr t = GameManager::TweenCounter(counter, &counter->value, 100);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsRealTime());
    // Stops scaled time, so the counter can only reach 100 if the tween runs on real time.
    Time::timeScale = 0;
    for (int i = 0; i < 70; ++i)
        Engine::StepFrame();
    // The time scale is global, so it is restored before the check and later tests do not run
    // frozen.
    Time::timeScale = 1;
    EXPECT_EQ(counter->value, 100);
}

TEST_F(GameManagerServices, ClearingNullTweensKillsThoseWithoutALiveTarget) {
    GameObject* live = GameObject::Create("Live");
    GameObject* dying = GameObject::Create("Dying");
    float field = 0;
    TweenPtr kept = Tweens::FloatTo(
        live, [&] { return field; }, [&](float v) { field = v; }, 1, 5);
    TweenPtr orphan = Tweens::FloatTo(
        dying, [&] { return field; }, [&](float v) { field = v; }, 1, 5);
    TweenPtr targetless = Tweens::FloatTo(
        TweenTarget(), [&] { return field; }, [&](float v) { field = v; }, 1, 5);
    World::Destroy(dying);
    // Lets the frame finish the destruction, so the orphan's target is really gone when the tweens
    // are cleared.
    Engine::StepFrame();
    // Two tweens have to end up dead, but the count only needs to reach one, which leaves room for
    // one of them to have ended during the step.
    EXPECT_GE(GameManager::ClearNullTweens(), 1);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_FALSE(targetless->IsActive());
}

} // namespace
} // namespace bd
