// The lose window in its two forms (after a lost level, and from a running level through the exit
// question), what Exit and Replay cost and count, the wait for a life, and the one-label message.
#include "map/windows/Gui_LevelLoose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "map/windows/Gui_ExitLevel.h"
#include "map/windows/Gui_GameEndInfo.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace bd {
namespace {

using Result = LevelState::Result;
constexpr float kFrame = 1.0f / 60;

class LooseLevel final : public BaseLevel {
    BD_TYPE(LooseLevel, BaseLevel)

public:
    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::DUEL; }
};

// The booted game with a level "running" under the play-level state and a fixed clock.
class LevelLooseTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        p = Profile::current.get();
        gm = GameManager::instance.get();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        const Timestamp now = FileTime::Now();
        GameManager::clock = [now] { return now; };
        SetLives(ShopDB::MAX_LIFES());
        States::level_result.FailCounterInThisLvl = 0;
        p->cur_level = 8;
    }
    void TearDown() override {
        GameManager::clock = nullptr;
        PremiumManager::premiumVersionForTests.reset();
        States::play_level.need_skip_intro = false;
        Input::SetBackend(nullptr);
    }
    // The edition's lives rule on: no desktop build, no premium edition.
    void LivesRuleOn() {
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
        PremiumManager::premiumVersionForTests = false;
    }
    void SetLives(int n) {
        p->lastTime = GameManager::Now() +
                      std::chrono::minutes(ShopDB::LIFE_RESTORE_TIME()) * (ShopDB::MAX_LIFES() - n);
    }
    int Lives() { return gm->GetCurLifesCount(); }
    // Level 8 running, then its end with `result` as the play-level state reports it.
    Gui_LevelLoose* EndLevel(Result result) {
        auto* level = GameObject::Create("Level")->AddComponent<LooseLevel>();
        level_go = level->gameObject();
        level->level_state.level_num = 8;
        level->level_state.result = result;
        States::root.PushState(&States::play_level);
        EXPECT_EQ(States::play_level.level.get(), level);
        States::play_level.ShowResultLevel();
        GameObject* go = States::level_result.gui_go.get();
        Gui_LevelLoose* w = go ? go->GetComponent<Gui_LevelLoose>() : nullptr;
        if (w) GameRun::RunUntil([w] { return w->currentState && !w->showSlideInProgress; }, 3);
        return w;
    }
    void Key(KeyCode key) {
        input->KeyDown(key);
        GameRun::Run(kFrame);
        input->KeyUp(key);
        GameRun::Run(kFrame);
    }
    // Back to the test's own state with no level left.
    void Reset() {
        States::play_level.need_skip_intro = false;
        // A map or level on its way arrives first.
        GameRun::RunUntil([] { return !States::root.IsInStack(&States::async_loader); }, 10);
        States::root.ChangeState(&States::root_state);
        if (GameObject* go = level_go.get()) World::Destroy(go);
        GameRun::Run(kFrame);
        States::root.PushState(&screen);
        States::async_loader.next_state = nullptr;
    }
    // The map is shown (its scene is still loaded) or loading.
    static bool ToTheMap() {
        return States::select_level.is_current() ||
               (States::root.IsInStack(&States::async_loader) &&
                States::async_loader.next_state == &States::select_level);
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    GameState screen{"Screen"};
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    Ref<GameObject> level_go;
};

TEST_F(LevelLooseTest, TheTwoFormsAndWhatTheCancelInputDoesInEach) {
    struct Case {
        const char* name;
        Result result;
        bool closeButton;
        const char* label1;
        const char* label2;
        bool backToLevel; // cancel returns to the level; otherwise it exits to the map
    };
    for (const Case& c :
         {Case{"both died", Result::BOTH_DIED, true, "LOOSE_EXIT_TEXT1", "LOOSE_EXIT_TEXT2", true},
          Case{"exit from options", Result::NONE, true, "LOOSE_EXIT_TEXT1", "LOOSE_EXIT_TEXT2", true},
          // Last: the map it exits to stays loaded and would take a later cancel.
          Case{"lost", Result::LOOSE, false, "LOOSE_BUTTLE_TEXT1", "LOOSE_BUTTLE_TEXT2", false}}) {
        SCOPED_TRACE(c.name);
        LivesRuleOn();
        SetLives(3);
        Gui_LevelLoose* w = EndLevel(c.result);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->isExitAvaliable, c.result != Result::LOOSE);
        EXPECT_EQ(w->needCloseBtn, c.closeButton);
        EXPECT_EQ(w->label1.locID, c.label1);
        EXPECT_EQ(w->label2.locID, c.label2);
        EXPECT_FALSE(w->label1.text.empty());
        const int livesShown = Lives();
        // A lost level has taken its life as the window opened; the exit form takes none yet.
        EXPECT_EQ(livesShown, c.result == Result::LOOSE ? 2 : 3);
        States::level_result.FailCounterInThisLvl = 2;
        Key(KeyCode::Escape);
        EXPECT_EQ(Lives(), livesShown);
        if (c.backToLevel) {
            EXPECT_TRUE(States::play_level.is_current());
            EXPECT_FALSE(States::root.IsInStack(&States::level_result));
            EXPECT_EQ(States::level_result.FailCounterInThisLvl, 2);
        } else {
            EXPECT_TRUE(ToTheMap());
            EXPECT_EQ(States::level_result.FailCounterInThisLvl, 0);
        }
        Reset();
    }
}

TEST_F(LevelLooseTest, ExitAndReplayTakeALifeOnlyInTheExitFormAndOnlyWithTheLivesRule) {
    struct Case {
        const char* name;
        bool livesRule;
        Result result;
        bool replay;
        int livesTaken; // by the button, after the window opened
    };
    for (const Case& c : {Case{"exit form, exit", true, Result::NONE, false, 1},
                          Case{"exit form, replay", true, Result::NONE, true, 1},
                          Case{"lost, exit", true, Result::LOOSE, false, 0},
                          Case{"lost, replay", true, Result::LOOSE, true, 0},
                          Case{"premium, exit form, exit", false, Result::NONE, false, 0},
                          Case{"premium, exit form, replay", false, Result::NONE, true, 0}}) {
        SCOPED_TRACE(c.name);
        if (c.livesRule)
            LivesRuleOn();
        else
            PremiumManager::premiumVersionForTests = true;
        SetLives(3);
        Gui_LevelLoose* w = EndLevel(c.result);
        ASSERT_NE(w, nullptr);
        const int before = Lives();
        States::level_result.FailCounterInThisLvl = 2;
        if (c.replay) {
            w->OnReplayButton();
            EXPECT_EQ(States::level_result.FailCounterInThisLvl, 3);
            EXPECT_TRUE(States::play_level.need_skip_intro);
            EXPECT_FALSE(States::root.IsInStack(&States::level_result));
        } else {
            w->OnPressExit();
            EXPECT_EQ(States::level_result.FailCounterInThisLvl, 0);
            EXPECT_TRUE(ToTheMap());
        }
        EXPECT_EQ(Lives(), before - c.livesTaken);
        Reset();
        PremiumManager::premiumVersionForTests.reset();
    }
}

TEST_F(LevelLooseTest, ReplayWithoutALifeWaitsUnderTheNoLivesWindowAndRestartsWhenExactlyOneIsBack) {
    LivesRuleOn();
    SetLives(1);
    Gui_LevelLoose* w = EndLevel(Result::NONE);
    ASSERT_NE(w, nullptr);
    // The exit form's replay takes the last life, so there is none to restart with.
    w->OnReplayButton();
    EXPECT_EQ(Lives(), 0);
    EXPECT_TRUE(w->forceRestartOnReturn);
    EXPECT_TRUE(States::no_lifes.is_current());
    EXPECT_EQ(States::no_lifes.from, "replay");
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 1);

    // Back under the window with two lives: it keeps waiting.
    States::root.ChangeState(&States::level_result);
    SetLives(2);
    GameRun::Run(0.2f);
    EXPECT_TRUE(States::level_result.is_current());
    EXPECT_TRUE(w->forceRestartOnReturn);
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 1);

    // Exactly one life: the level restarts by itself.
    SetLives(1);
    GameRun::Run(kFrame * 2);
    EXPECT_FALSE(States::root.IsInStack(&States::level_result));
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 2);
}

TEST_F(LevelLooseTest, LivesBackUnderTheNoLivesOfferFromRestartCloseItABoughtOneRestartsTheLevel) {
    LivesRuleOn();
    SetLives(1);
    Gui_LevelLoose* w = EndLevel(Result::NONE);
    ASSERT_NE(w, nullptr);
    w->OnReplayButton();
    ASSERT_TRUE(States::no_lifes.is_current());
    EXPECT_FALSE(States::no_lifes.life_buyed);

    // The clock gives two lives back while the offer is open: it closes onto the lose window, which
    // waits for the player; the level does not restart by itself.
    SetLives(2);
    GameRun::Run(kFrame * 2);
    EXPECT_FALSE(States::root.IsInStack(&States::no_lifes));
    EXPECT_TRUE(States::level_result.is_current());
    EXPECT_FALSE(States::play_level.need_skip_intro);
    EXPECT_EQ(States::level_result.FailCounterInThisLvl, 1);

    // Lives bought in the offer restart the level at once.
    SetLives(0);
    States::level_result.OnRestartLevel();
    ASSERT_TRUE(States::no_lifes.is_current());
    States::no_lifes.life_buyed = true; // as the purchase marks it
    SetLives(ShopDB::MAX_LIFES());
    GameRun::Run(kFrame * 2);
    EXPECT_FALSE(States::root.IsInStack(&States::level_result));
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_FALSE(States::no_lifes.life_buyed);
}

TEST_F(LevelLooseTest, TheExitQuestionShowsTheExitFormOnYesAndOnlyClosesOnNo) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        auto* level = GameObject::Create("Level")->AddComponent<LooseLevel>();
        level_go = level->gameObject();
        level->level_state.level_num = 8;
        States::root.PushState(&States::play_level);
        GameObject* go = Resources::Instantiate("Gui_ExitLevel");
        ASSERT_NE(go, nullptr);
        auto* ask = go->GetComponent<Gui_ExitLevel>();
        ASSERT_NE(ask, nullptr);
        GameRun::Run(0.5f);
        if (yes) {
            Key(KeyCode::Return);
            ASSERT_TRUE(States::level_result.is_current());
            auto* lose = States::level_result.gui_go->GetComponent<Gui_LevelLoose>();
            ASSERT_NE(lose, nullptr);
            EXPECT_TRUE(lose->isExitAvaliable);
        } else {
            Key(KeyCode::Escape);
            EXPECT_TRUE(States::play_level.is_current());
        }
        GameRun::Run(kFrame);
        EXPECT_EQ(World::FindObjectOfType<Gui_ExitLevel>(), nullptr);
        Reset();
    }
}

TEST_F(LevelLooseTest, TheMessageWindowShowsItsTextAndTheCancelInputClosesIt) {
    GameObject* go = Resources::Instantiate("Gui_GameEndInfo");
    ASSERT_NE(go, nullptr);
    auto* info = go->GetComponent<Gui_GameEndInfo>();
    ASSERT_NE(info, nullptr);
    GameRun::Run(0.5f);
    EXPECT_EQ(info->messageLabel.text, "This level does not exist yet.");
    Key(KeyCode::Escape);
    EXPECT_EQ(World::FindObjectOfType<Gui_GameEndInfo>(), nullptr);
}

} // namespace
} // namespace bd
