// The level result: what a level's end commits to the profile, what the map is told to show, and
// the win and lose windows it opens.
#include "screens/states/State_LevelResult.h"

#include "duel/DuelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "level/StarsDB.h"
#include "map/windows/Gui_AddGameWin.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/windows/Gui_MiniGameWin.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

using Result = LevelState::Result;

// A level of any kind, as the result state reads it.
class ResultLevel final : public BaseLevel {
    BD_TYPE(ResultLevel, BaseLevel)

public:
    // MakeLevel overwrites this right after adding the component, so a test picks the kind of
    // level by an argument.
    LEVEL_TYPE type = LEVEL_TYPE::DUEL;
    LEVEL_TYPE GetLevelType() const override { return type; }
};

// The booted game on its root state, a fixed clock with full lives, and the map's flags cleared.
class LevelResultTest : public ::testing::Test {
protected:
    // The order matters: the game is booted first because the profile and the manager are read
    // straight after it, and a failed boot or a null profile ends the setup before either is used.
    void SetUp() override {
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        p = Profile::current.get();
        gm = GameManager::instance.get();
        ASSERT_NE(p, nullptr);
        // A state of its own: on the root state the game would go on to its splash screens.
        States::root.ChangeState(&States::root_state);
        // The test's state lies directly above the root state and below whatever a test opens, so
        // Leave can change back to it and take everything above it off the stack.
        States::root.PushState(&screen);
        const Timestamp now = FileTime::Now();
        // The instant is captured by value, so the clock stands still and no life is gained
        // through real time passing during a test.
        GameManager::clock = [now] { return now; };
        // The count of lives follows from lastTime and the clock: a minute in the past means full
        // lives, while 100 hours ahead, as the restart test sets it, means none.
        p->lastTime = now - std::chrono::minutes(1);
        ResetMap();
        States::level_result.FailCounterInThisLvl = 0;
        savedEndCount = ShopDB::defTables.endCount;
    }
    // The shop table, the clock, the premium override, the connector and the map state outlive the
    // fixture, so what a test changed in them has to be put back for the next one.
    void TearDown() override {
        ShopDB::defTables.endCount = savedEndCount;
        GameManager::clock = nullptr;
        PremiumManager::premiumVersionForTests.reset();
        Connector::instance()->gameId = 0;
        Connector::instance()->botGame = false;
        ResetMap();
    }
    // Also called between the rounds of a loop, so that a flag raised by one case cannot satisfy
    // the expectation of the next.
    static void ResetMap() {
        State_SelectLevel& map = States::select_level;
        map.ResetShowFlags();
        map.showAskLike = false;
        map.needTakeLifeForReplay = false;
        map.needReloadMap = false;
        map.mapSceneToLoad.clear();
    }
    // The desktop build and the premium edition off: lives are taken and shares asked for.
    void FlagsOff() {
        // Tests that don't call this run with the build flags as the boot left them, which is how
        // the desktop lose window gets opened further down.
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
        PremiumManager::premiumVersionForTests = false;
    }
    // The component belongs to its game object, so callers never delete it. They use the pointer
    // to fill in scores and coins before Enter, because the result is committed on entering.
    ResultLevel* MakeLevel(int n, Result result, LEVEL_TYPE type = LEVEL_TYPE::DUEL) {
        auto* level = GameObject::Create("Level")->AddComponent<ResultLevel>();
        level->type = type;
        level->level_state.level_num = n;
        level->level_state.result = result;
        return level;
    }
    // The level's end as the play-level state hands it on.
    static void Enter(ResultLevel* level) {
        // The level has to be set before the push, since the state reads it while it is being
        // entered. Null is accepted and serves as the case without a level.
        States::level_result.level = level;
        States::root.PushState(&States::level_result);
    }
    // Back to the test's own state: the result screen and whatever it opened leave.
    void Leave() {
        // The check makes this do nothing once the test's state has left the stack, for instance
        // after a change to another branch.
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
    }
    // Null when the result opened no window or the window has gone, so tests check it before
    // asking for a component.
    static GameObject* Window() { return States::level_result.gui_go.get(); }
    // A win of duel level n in `steps` turns.
    void WinDuel(int n, int steps) {
        // The turns are read from the duel component during entering, so the duel has to exist
        // before Enter and can go right after it. Without a duel a win has no turns to count.
        auto* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
        duel->player_steps_used = steps;
        Enter(MakeLevel(n, Result::WIN));
        World::Destroy(duel->gameObject());
    }
    const StarsDB::LevelStars& Stars(int n) const {
        // Taking the thresholds from the game's own table keeps the tests valid when the balance
        // changes. Fewer turns earn more stars, so stepsTo3Stars is the strictest limit and
        // stepsTo1Stars the loosest.
        const StarsDB::LevelStars* stars = gm->starsDB->GetStars(n);
        EXPECT_NE(stars, nullptr);
        return *stars;
    }
    int Lives() { return gm->GetCurLifesCount(); }

    GameRun run;
    GameState screen{"Screen"};
    // Neither pointer owns its object. Profile::current holds the profile, so the test that clears
    // it keeps a shared_ptr of its own in the meantime.
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    // The map is on its way: its scene loads with the map state to follow.
    static void ExpectMapLoading() {
        EXPECT_EQ(States::async_loader.next_state, &States::select_level);
        EXPECT_EQ(States::select_level.mapSceneToLoad, "SelectLevel");
    }
    // A result with nothing to commit: the error, no window, and the map on its way in the next frame.
    void ExpectBackToTheMapWithTheError() {
        // The error is written during entering, so it is checked before any frame runs, while the
        // move to the map needs a frame and is waited for below.
        EXPECT_TRUE(run.log.Contains(LogLevel::Error, "LevelResult: no level or profile to commit"));
        EXPECT_EQ(Window(), nullptr);
        ASSERT_TRUE(
            GameRun::RunUntil([] { return States::async_loader.next_state == &States::select_level; }, 1))
            << run.Problems();
        ExpectMapLoading();
    }
    int32_t savedEndCount = 0;
};

// cur_level is the first level not yet won, so winning 5 while it is 5 counts as a first win.
// Offline it becomes 6; with a game id set it stays 5, whether or not the opponent is a bot. The
// fail counter is cleared in all three cases.
TEST_F(LevelResultTest, AFirstWinMovesTheCurrentLevelOnButNotInANetworkOrBotGame) {
    struct Case {
        const char* name;
        int gameId;
        bool bot;
        int curAfter;
    };
    for (const Case& c : {Case{"single player", 0, false, 6}, Case{"network game", 7, false, 5},
                          Case{"bot game", 7, true, 5}}) {
        SCOPED_TRACE(c.name);
        // Set again in each round, because the single player case has moved the level on to 6.
        p->cur_level = 5;
        p->failCounter = 2;
        Connector::instance()->gameId = c.gameId;
        Connector::instance()->botGame = c.bot;
        Enter(MakeLevel(5, Result::WIN));
        EXPECT_EQ(p->cur_level, c.curAfter);
        EXPECT_EQ(p->failCounter, 0);
        EXPECT_EQ(States::select_level.lastCompletedLevel, 5);
        // The map offers the profile's current level: 6 after the advance, and 5 again where
        // nothing moved on.
        EXPECT_EQ(States::select_level.showTryStartLevel, c.curAfter == 6 ? 6 : 5);
        Leave();
        ResetMap();
    }
}

// With cur_level at 10, level 3 is a replay. The first win is worse on both counts, 200 points
// against 500 and more turns than stored, so both records stay. The second, with 900 points and
// one turn fewer, replaces both.
TEST_F(LevelResultTest, TheBestScoreAndTheFewestStepsAreKept) {
    const StarsDB::LevelStars& stars = Stars(3);
    p->cur_level = 10;
    p->SetLevelScore(3, 500);
    p->SetLevelSteps(3, stars.stepsTo3Stars);
    ResultLevel* level = MakeLevel(3, Result::WIN);
    level->level_state.scores = 200;
    auto* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    duel->player_steps_used = stars.stepsTo1Stars;
    Enter(level);
    EXPECT_EQ(p->GetLevelScore(3), 500);
    // The records panel gets the score that stood before this win, 500, and not the 200 just made.
    EXPECT_EQ(Gui_RecordsPanel::prevLevelScore, 500);
    EXPECT_EQ(p->GetLevelSteps(3), stars.stepsTo3Stars);
    // The state keeps the turns of this very game even when they don't become the record.
    EXPECT_EQ(States::level_result.used_steps, stars.stepsTo1Stars);
    Leave();

    level = MakeLevel(3, Result::WIN);
    level->level_state.scores = 900;
    // The duel from the first round is still in the world, so changing its turn count is enough
    // for the second.
    duel->player_steps_used = stars.stepsTo3Stars - 1;
    Enter(level);
    EXPECT_EQ(p->GetLevelScore(3), 900);
    EXPECT_EQ(p->GetLevelSteps(3), stars.stepsTo3Stars - 1);
}

// The profile remembers what each level has paid so far, and a win adds only the rise above that.
// From 100 the balance goes to 100 + reward1Stars, stays there on an equal win and ends at 100 +
// reward3Stars, so repeating a level can't pay the same stars twice.
TEST_F(LevelResultTest, CrystalsGrowOnlyWhenTheLevelPaysMoreThanBefore) {
    const StarsDB::LevelStars& stars = Stars(4);
    p->cur_level = 10;
    p->crystals = 100;
    WinDuel(4, stars.stepsTo1Stars);
    EXPECT_EQ(States::level_result.newStars, 1);
    EXPECT_EQ(States::level_result.lastCrystalsGrow, stars.reward1Stars);
    EXPECT_EQ(p->GetLevelCrystals(4), stars.reward1Stars);
    EXPECT_EQ(p->crystals, 100 + stars.reward1Stars);
    EXPECT_TRUE(States::select_level.showNewStars);
    // Level 4 had no stars before, so the map shows the change from 0 to 1.
    EXPECT_EQ(States::select_level.newStarsFrom, 0);
    EXPECT_EQ(States::select_level.newStarsTo, 1);
    Leave();
    ResetMap();

    // The same stars again: nothing grows and the map shows no new stars.
    WinDuel(4, stars.stepsTo1Stars);
    EXPECT_EQ(States::level_result.lastCrystalsGrow, 0);
    EXPECT_EQ(p->crystals, 100 + stars.reward1Stars);
    EXPECT_FALSE(States::select_level.showNewStars);
    Leave();

    WinDuel(4, stars.stepsTo3Stars);
    // One star has already been paid for, so three stars bring only the difference.
    EXPECT_EQ(States::level_result.lastCrystalsGrow, stars.reward3Stars - stars.reward1Stars);
    EXPECT_EQ(p->crystals, 100 + stars.reward3Stars);
    EXPECT_EQ(p->GetLevelCrystals(4), stars.reward3Stars);
}

// CalcCashFlow is called directly, without entering the state, so the level and the star count it
// works from are set by hand.
TEST_F(LevelResultTest, ADuelPaysItsStarsRewardAndAMiniGameItsCoins) {
    const StarsDB::LevelStars& stars = Stars(5);
    State_LevelResult& result = States::level_result;
    ResultLevel* duel = MakeLevel(5, Result::WIN);
    // A duel is paid by its stars alone, so these 999 coins must not turn up in any result below.
    duel->level_state.moneys = 999;
    ResultLevel* plane = MakeLevel(5, Result::WIN, LEVEL_TYPE::PLANE);
    plane->level_state.moneys = 42;
    // No case below yields -1, so the 0 that follows proves that the call writes its result even
    // when there is no level.
    int money = -1;
    result.CalcCashFlow(5, money);
    EXPECT_EQ(money, 0); // no level
    result.level = duel;
    for (int starsWon : {0, 1, 2, 3}) {
        result.newStars = starsWon;
        result.CalcCashFlow(5, money);
        EXPECT_EQ(money, stars.CalcCrystalsForStars(starsWon));
    }
    result.level = plane;
    result.CalcCashFlow(5, money);
    EXPECT_EQ(money, 42);
    // The result state outlives this test, so the level and the stars are cleared again by hand.
    result.level.reset();
    result.newStars = 0;
}

// The bound itself still counts: 1000 is paid in full, while 1001 and the negative value both give
// 0 rather than being cut to the nearest limit.
TEST_F(LevelResultTest, TheMiniGameGoldIsReadWithTheBound1000) {
    struct Case {
        int32_t value;
        int gold;
    };
    for (const Case& c : {Case{250, 250}, Case{1000, 1000}, Case{1001, 0}, Case{-5, 0}}) {
        SCOPED_TRACE(c.value);
        // The table holds the amount XORed with iCount. XOR undoes itself, so storing value ^
        // iCount makes the game read back exactly value. The detour over uint32_t keeps the bits
        // of -5 unchanged.
        ShopDB::defTables.endCount =
            static_cast<int32_t>(static_cast<uint32_t>(c.value) ^ ShopDB::defTables.iCount);
        // The win moves the level on, and a replay pays no gold, so each round has to start again
        // at 7.
        p->cur_level = 7;
        p->goldMoney = 10;
        Enter(MakeLevel(7, Result::WIN, LEVEL_TYPE::PLANE));
        EXPECT_EQ(States::level_result.lastGGrow, c.gold);
        EXPECT_EQ(p->goldMoney, 10 + c.gold);
        auto* window = Window() ? Window()->GetComponent<Gui_MiniGameWin>() : nullptr;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->moneyAward, c.gold);
        Leave();
    }
}

// The stored amount of 300 lies within the bound, so the 0 comes from the replay alone: level 4 is
// below the current level 9. What was collected in the level is still handed to the window.
TEST_F(LevelResultTest, AMiniGameReplayShowsAnAwardOf0) {
    ShopDB::defTables.endCount = static_cast<int32_t>(300u ^ ShopDB::defTables.iCount);
    p->cur_level = 9;
    p->goldMoney = 10;
    ResultLevel* level = MakeLevel(4, Result::WIN, LEVEL_TYPE::MELODY);
    level->level_state.moneys = 40;
    level->level_state.crystals = 3;
    level->level_state.sapphires = 2;
    level->level_state.diamonds = 1;
    Enter(level);
    auto* window = Window() ? Window()->GetComponent<Gui_MiniGameWin>() : nullptr;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->moneyAward, 0);
    EXPECT_EQ(p->goldMoney, 10);
    // The window's crystalGrow carries the level's coins, not its crystals, which have a field of
    // their own.
    EXPECT_EQ(window->crystalGrow, 40);
    EXPECT_EQ(window->crystals, 3);
    EXPECT_EQ(window->sapphires, 2);
    EXPECT_EQ(window->diamonds, 1);
    EXPECT_EQ(window->parentState, &States::level_result);
}

// The counter is kept in the profile and so survives leaving the result. It rises only while the
// lost level is the current one, here 12.
TEST_F(LevelResultTest, ThreeLossesOfALevelNotYetCompletedOpenTheShopAndAFirstCompletionResetsTheCounter) {
    p->cur_level = 12;
    p->failCounter = 0;
    for (int loss = 1; loss <= 3; ++loss) {
        SCOPED_TRACE(loss);
        Enter(MakeLevel(12, Result::LOOSE));
        EXPECT_EQ(p->failCounter, loss);
        // The first two losses leave the shop closed and the third opens it.
        EXPECT_EQ(States::select_level.showShop, loss >= 3);
        Leave();
    }
    // A replayed level counts no loss.
    Enter(MakeLevel(11, Result::LOOSE));
    EXPECT_EQ(p->failCounter, 3);
    Leave();
    Enter(MakeLevel(12, Result::WIN));
    EXPECT_EQ(p->failCounter, 0);
    EXPECT_EQ(p->cur_level, 13);
}

// Taken together, the rows say that the shop opens after a replay that brought no new stars, as
// long as the level has fewer than 3 stars and at most 3 bonuses are left. An end without a
// result, a first play and an additional level don't open it.
TEST_F(LevelResultTest, APoorReplayOpensTheShop) {
    struct Case {
        const char* name;
        int level;
        Result result;
        int storedSteps; // 0: not completed
        int steps;       // turns of a won duel; 0: no duel
        // Goes into bonus slot 1, while the other slots stay empty: 3 still lets the shop open, 4
        // keeps it closed.
        int bonuses;
        bool shop;
    };
    const StarsDB::LevelStars& s = Stars(6);
    const std::vector<Case> cases = {
        {"lost replay", 6, Result::LOOSE, s.stepsTo1Stars, 0, 0, true},
        {"both died on a replay", 6, Result::BOTH_DIED, s.stepsTo1Stars, 0, 0, true},
        {"no result", 6, Result::NONE, s.stepsTo1Stars, 0, 0, false},
        {"won replay without more stars", 6, Result::WIN, s.stepsTo1Stars, s.stepsTo1Stars, 0, true},
        {"won replay with more stars", 6, Result::WIN, s.stepsTo1Stars, s.stepsTo3Stars, 0, false},
        {"replay with 3 stars", 6, Result::LOOSE, s.stepsTo3Stars, 0, 0, false},
        {"too many bonuses", 6, Result::LOOSE, s.stepsTo1Stars, 0, 4, false},
        {"three bonuses", 6, Result::LOOSE, s.stepsTo1Stars, 0, 3, true},
        {"not a replay", 20, Result::WIN, 0, 0, 0, false},
        {"additional level", 20003, Result::LOOSE, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->cur_level = 20;
        // Kept at 0 so that the rule of three losses can't open the shop in place of the rule
        // tested here.
        p->failCounter = 0;
        // Written anew in each round, because the win with more stars stores its better step count
        // and would turn the following rows into replays with 3 stars.
        p->SetLevelSteps(6, c.storedSteps);
        p->bonuses.assign(11, 0);
        p->SetBonuses(1, c.bonuses);
        p->addLevelsMask = -1; // every additional level completed: a replay
        DuelComponent* duel = nullptr;
        // The duel is created only for rows with turns, before Enter reads them.
        if (c.steps > 0) {
            duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
            duel->player_steps_used = c.steps;
        }
        Enter(MakeLevel(c.level, c.result));
        EXPECT_EQ(States::select_level.showShop, c.shop);
        Leave();
        if (duel) World::Destroy(duel->gameObject());
        // Destroyed objects stay until the end of their frame, so one frame is run to keep this
        // round's duel and window out of the next.
        Engine::StepFrame(1.0f / 60);
        ResetMap();
    }
}

// A plain loss takes its life as the window opens, and the exit is then free. The other two ends
// take nothing at first and charge on exit. Either way the total is one life.
TEST_F(LevelResultTest, TheLoseWindowTakesALifeOnceWhateverTheEnd) {
    FlagsOff();
    struct Case {
        Result result;
        bool exitCosts;
        int livesAtOnce; // lives lost when the window opens
    };
    for (const Case& c :
         {Case{Result::LOOSE, false, 1}, Case{Result::BOTH_DIED, true, 0}, Case{Result::NONE, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // The round before cost a life, so the lives are filled up again before the full count is
        // read.
        p->lastTime = GameManager::Now() - std::chrono::minutes(1);
        const int full = Lives();
        p->cur_level = 30;
        Enter(MakeLevel(30, c.result));
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->name, "Gui_LevelLoose(Clone)");
        auto* window = Window()->GetComponent<Gui_LevelLoose>();
        ASSERT_NE(window, nullptr);
        // The flag is set exactly where the exit still has a life to take.
        EXPECT_EQ(window->isExitAvaliable, c.exitCosts);
        EXPECT_EQ(window->parentState, &States::level_result);
        EXPECT_EQ(Lives(), full - c.livesAtOnce);
        // Set to 2 beforehand so that the reset to 0 on exit can be seen.
        States::level_result.FailCounterInThisLvl = 2;
        window->OnPressExit();
        EXPECT_EQ(Lives(), full - 1);
        EXPECT_EQ(States::level_result.FailCounterInThisLvl, 0);
        Leave();
    }
}

// Each bucket is named after its upper end, which no longer belongs to it: 9 is first_10, but 10
// is already first_20. Enemy buckets start 5 wide, so 4 gives health_05 and 5 gives health_10, and
// get wider higher up. Player values from 60 and enemy values from 200 share the last bucket.
TEST_F(LevelResultTest, TheHealthBucketsOfTheAnalytics) {
    struct Case {
        int value;
        const char* life;
        const char* enemy;
    };
    for (const Case& c : {Case{4, "first_10", "health_05"}, Case{5, "first_10", "health_10"},
                          Case{9, "first_10", "health_10"}, Case{10, "first_20", "health_15"},
                          Case{59, "first_60", "health_60"}, Case{60, "first_good", "health_70"},
                          Case{199, "first_good", "health_200"}, Case{200, "first_good", "health_good"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(State_LevelResult::PrepareHealth(c.value, false), c.life);
        EXPECT_EQ(State_LevelResult::PrepareEnemyHealth(c.value), c.enemy);
    }
    // The flag changes only the prefix: 30 lies in the bucket that ends at 40.
    EXPECT_EQ(State_LevelResult::PrepareHealth(30, true), "replay_40");
}

// Either edition alone is enough to hold the share request back. The replay at the end runs with
// both off, so there it is the missing first win that stops it.
TEST_F(LevelResultTest, WinningLevel91TheFirstTimeAsksForItsShareOnlyOutsideTheDesktopAndPremiumEditions) {
    struct Case {
        const char* name;
        bool standalone, premium, share;
    };
    for (const Case& c : {Case{"flags off", false, false, true}, Case{"desktop", true, false, false},
                          Case{"premium", false, true, false}}) {
        SCOPED_TRACE(c.name);
        gm->buildData->standalone = c.standalone;
        PremiumManager::premiumVersionForTests = c.premium;
        // Each win moves the level on to 92, so it is set back to keep every round a first win.
        p->cur_level = 91;
        Enter(MakeLevel(91, Result::WIN));
        EXPECT_EQ(States::select_level.showShareWindow,
                  c.share ? SHARE_TYPE::WIN_VEDMA : SHARE_TYPE::NOTINIT);
        if (c.share) {
            EXPECT_EQ(States::select_level.shareLevelNum, 91);
        }
        Leave();
        ResetMap();
    }
    // A replay of 91 asks nothing.
    FlagsOff();
    p->cur_level = 95;
    Enter(MakeLevel(91, Result::WIN));
    EXPECT_EQ(States::select_level.showShareWindow, SHARE_TYPE::NOTINIT);
}

// No reward launcher is found for level 20099, so it is not marked as completed. The error doesn't
// stop the rest: the fail counter is cleared, the map learns the level and the window opens.
TEST_F(LevelResultTest, AMissingRewardLauncherIsLoggedAndTheRestCommitted) {
    p->failCounter = 2;
    Enter(MakeLevel(20099, Result::WIN));
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Not found Reward rocket for level: 20099"));
    EXPECT_FALSE(p->IsAdditioanlLevelComplete(20099));
    EXPECT_EQ(p->failCounter, 0);
    EXPECT_EQ(States::select_level.lastCompletedLevel, 20099);
    ASSERT_NE(Window(), nullptr);
    EXPECT_NE(Window()->GetComponent<Gui_AddGameWin>(), nullptr);
}

// With nothing to commit the result opens no window: the player is led back to the map.
TEST_F(LevelResultTest, WithoutItsLevelTheResultLeadsBackToTheMap) {
    Enter(nullptr);
    ExpectBackToTheMapWithTheError();
}

TEST_F(LevelResultTest, WithoutAProfileTheResultLeadsBackToTheMap) {
    // This second owner keeps the profile alive while Profile::current is empty.
    const std::shared_ptr<Profile> kept = Profile::current;
    Profile::current.reset();
    Enter(MakeLevel(4, Result::WIN));
    // Put back before the helper runs any frames, so that only entering the result meets the
    // missing profile.
    Profile::current = kept;
    ExpectBackToTheMapWithTheError();
}

TEST_F(LevelResultTest, AWonLevelShowsItsWinWindowAndContinueLeavesForTheOutro) {
    p->cur_level = 2;
    ResultLevel* level = MakeLevel(2, Result::WIN);
    level->level_state.scores = 1234;
    // Differs from the reward on purpose, so that a window showing the caught coins would be
    // noticed.
    level->level_state.moneys = 17;
    // Read before Enter, because the reward is added to the profile on entering.
    const int crystals = p->crystals;
    Enter(level);
    ASSERT_NE(Window(), nullptr);
    auto* window = Window()->GetComponent<Gui_LevelWin>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->level_num, 2);
    EXPECT_EQ(window->scores, 1234);
    // The total is what the profile gained, not the coins caught.
    EXPECT_EQ(window->crystalMoney, p->crystals - crystals);
    EXPECT_EQ(window->parentState, &States::level_result);
    // Ok is usable once the award has been shown.
    ASSERT_TRUE(GameRun::RunUntil([window] { return window->enableOk; }, 20)) << run.Problems();
    // Closing the window pops the result, so the state below becomes current, and the result gives
    // up both its level and its window.
    window->OnEscape();
    EXPECT_TRUE(screen.is_current());
    EXPECT_FALSE(States::level_result.level.alive());
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(LevelResultTest, TheWinWindowGoesToTheMapWhenTheMapIsToBeReloaded) {
    p->cur_level = 2;
    Enter(MakeLevel(2, Result::WIN));
    auto* window = Window()->GetComponent<Gui_LevelWin>();
    ASSERT_NE(window, nullptr);
    // Raised only after entering, since closing the window is the moment that decides between
    // going back and loading the map.
    States::select_level.needReloadMap = true;
    EXPECT_EQ(States::select_level.lastCompletedLevel, 2);
    window->OnEscape();
    // The reload forgets the level just completed, and -1 stands for none.
    EXPECT_EQ(States::select_level.lastCompletedLevel, -1);
    ExpectMapLoading();
}

// FlagsOff is not called, so the desktop window opens under its own name. Its exit starts loading
// the map at once, without a frame in between.
TEST_F(LevelResultTest, TheDesktopLoseWindowRestartsTheLevelOrReturnsToTheMap) {
    p->cur_level = 8;
    Enter(MakeLevel(8, Result::LOOSE));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->name, "Gui_LevelLooseSteam(Clone)");
    auto* window = Window()->GetComponent<Gui_LevelLoose>();
    ASSERT_NE(window, nullptr);
    window->OnPressExit();
    ExpectMapLoading();
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 0);
}

TEST_F(LevelResultTest, RestartWithALifeReplaysTheLevelAndWithoutOneOpensTheNoLivesOffer) {
    p->cur_level = 8;
    ResultLevel* played = MakeLevel(8, Result::LOOSE);
    States::root.PushState(&States::play_level);
    ASSERT_EQ(States::play_level.level.get(), played);
    // Written again after play_level has been entered, so that the restart reads 8 whatever
    // entering did to the number.
    played->level_state.level_num = 8;
    States::level_result.level = played;
    States::root.ChangeState(&States::level_result);
    auto* window = Window()->GetComponent<Gui_LevelLoose>();
    ASSERT_NE(window, nullptr);
    window->OnReplayButton();
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 1);
    // A restart hands the level number back to play_level and skips the intro the player has
    // already seen.
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_FALSE(States::root.IsInStack(&States::level_result));
    EXPECT_EQ(States::play_level.loadLevelNum, 8);
    // play_level outlives the test, so the flag must not carry over to the next level.
    States::play_level.need_skip_intro = false;

    FlagsOff();
    States::root.ChangeState(&States::root_state);
    States::root.PushState(&screen);
    // A time 100 hours ahead leaves no life, so the restart is refused and the offer opens in its
    // place, closing by itself once a life has grown back.
    p->lastTime = GameManager::Now() + std::chrono::hours(100);
    Enter(MakeLevel(8, Result::BOTH_DIED));
    EXPECT_FALSE(States::level_result.OnRestartLevel());
    EXPECT_TRUE(States::no_lifes.is_current());
    EXPECT_EQ(States::no_lifes.from, "replay");
    EXPECT_EQ(States::no_lifes.tryStartLevel, -1);
    EXPECT_FALSE(States::no_lifes.needRestoreLifes);
    EXPECT_TRUE(States::no_lifes.autoCloseIfLifeBorn);
}

} // namespace
} // namespace bd
