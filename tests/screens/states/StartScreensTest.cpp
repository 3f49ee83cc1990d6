// The start screens: the server messages' queue, the intro's end, the main menu's keys, the social
// login's hand-over from the waiting thread, the message box and the yes/no dialog.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/Gui_Message.h"
#include "screens/gui/Gui_MessageDialog.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// The game booted on its splash, with keys to press.
class StartScreens : public ::testing::Test {
protected:
    // A failed assertion here ends the set-up and skips the test body, so the tests may use p and
    // input without checking them for null.
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move, because Input owns the backend afterwards. It
        // can be used until TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // Some tests count on the splash state being underneath, and expect it to be paused or to
        // become current again.
        ASSERT_TRUE(States::splash_screens.is_current());
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
    }
    void TearDown() override {
        // The clock, the language and the request flag are static. A clock left set would keep
        // time frozen for the tests that follow.
        GameManager::clock = nullptr;
        Platform::SetSystemLanguage(std::nullopt);
        RequestObject::onChoiceSocialType = false;
        Input::SetBackend(nullptr);
    }

    static void Frame() { Engine::StepFrame(1.0f / 60); }
    // Down for one frame, then up.
    void Press(KeyCode key) {
        // Press and release each get a frame of their own, so a second press of the same key
        // counts as a new one.
        input->KeyDown(key);
        Frame();
        input->KeyUp(key);
        Frame();
    }
    // The main menu current without its scene.
    static void EnterMenu() {
        States::root.ChangeState(&States::main_menu);
        ASSERT_TRUE(States::main_menu.is_current());
    }
    // Gives null when the dialog has no window. Callers step a frame after opening the dialog
    // before they ask for it.
    static Gui_MessageDialog* DialogWindow() {
        GameObject* go = States::message_dialog.gui_go.get();
        return go ? go->GetComponent<Gui_MessageDialog>() : nullptr;
    }

    // Frames until the map state is current in its scene.
    static bool MapShown() {
        // Both the state and the active scene must match. The result is false when the limit of 10
        // runs out first.
        return GameRun::RunUntil(
            [] {
                return States::select_level.is_current() &&
                       SceneManager::GetActiveSceneName() == "SelectLevel";
            },
            10);
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    Profile* p = nullptr;
};

TEST_F(StartScreens, ServerMessagesAreDroppedByVersionAndLevelRange) {
    struct Case {
        int version, fromLevel, toLevel, curLevel;
        bool queued;
    };
    // A zero switches a check off: version 0 passes although the last one is 3, and toLevel 0
    // admits level 60. The level bounds are inclusive, so fromLevel 5 rejects level 4 and accepts
    // 5, and toLevel 5 accepts 5 and rejects 6.
    const std::vector<Case> cases = {
        {3, 0, 0, 1, false}, // the profile's last version is 3
        {4, 0, 0, 1, true},  {0, 5, 0, 4, false}, {0, 5, 0, 5, true},
        {0, 0, 5, 6, false}, {0, 0, 5, 5, true},  {0, 0, 0, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + "/" + std::to_string(c.fromLevel) + "/" +
                     std::to_string(c.toLevel) + " at " + std::to_string(c.curLevel));
        p->lastMsgVersion = 3;
        p->cur_level = c.curLevel;
        // A new stack for each case keeps an earlier queued message from counting.
        MessagesStack stack;
        stack.AddMessage(c.version, c.fromLevel, c.toLevel, "Hello");
        EXPECT_EQ(stack.IsHaveMessages(), c.queued);
    }
}

TEST_F(StartScreens, ABlankServerMessageIsConsumedWithoutAWindow) {
    p->lastMsgVersion = 0;
    MessagesStack stack;
    stack.AddMessage(7, 0, 0, "  \t ");
    stack.AddMessage(8, 0, 0, "News");
    // True means that a message was taken from the queue, not that a window opened.
    ASSERT_TRUE(stack.ShowMessage());
    EXPECT_FALSE(States::root.IsInStack(&States::message));
    // Version 7 is not recorded, as its text was blank. The version moves on to 8 when the next
    // message is really shown.
    EXPECT_EQ(p->lastMsgVersion, 0);
    ASSERT_TRUE(stack.ShowMessage());
    EXPECT_TRUE(States::message.is_current());
    EXPECT_EQ(States::message.guiTemplate, "Gui_ServerMessage");
    EXPECT_EQ(States::message.titleKey, "GAME_NAME");
    ASSERT_NE(States::message.gui.get(), nullptr);
    EXPECT_EQ(States::message.gui->messageLabel.text, "News");
    EXPECT_EQ(p->lastMsgVersion, 8);
    EXPECT_FALSE(stack.ShowMessage());
}

TEST_F(StartScreens, TheIntroLeadsAFreshPlayerToLevelOneAndEveryoneElseToTheMap) {
    const Timestamp now = FileTime::Now();
    // Time stands still, so the number of lives worked out from lastTime cannot change while
    // frames run.
    GameManager::clock = [now] { return now; };
    struct Case {
        std::string name;
        int curLevel;
        bool played;
        bool lives;
        bool toMap;
    };
    // Level 1 is loaded only if three things hold: the current level is 1, it has not been played,
    // and there are lives. Each of the first three rows breaks one of them. The fresh player must
    // stay last, because that row leaves the loader running.
    const std::vector<Case> cases = {
        {"current level 2", 2, false, true, true},
        {"level 1 already played", 1, true, true, true},
        {"no lives", 1, false, false, true},
        {"fresh player", 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p->cur_level = c.curLevel;
        p->cur_level_played = c.played;
        // A lastTime one minute in the past leaves lives to play with, and one 1000 hours ahead
        // leaves none. The assertion below confirms this before the intro ends.
        p->lastTime = c.lives ? now - std::chrono::minutes(1) : now + std::chrono::hours(1000);
        ASSERT_EQ(GameManager::instance->GetCurLifesCount() > 0, c.lives);
        States::intro.OnFinish();
        if (c.toMap) {
            EXPECT_EQ(States::async_loader.next_state, &States::select_level);
            // The map is loaded to the end here, so the next row does not start in the middle of a
            // load.
            EXPECT_TRUE(MapShown());
        } else {
            EXPECT_TRUE(States::async_loader.is_current());
            EXPECT_EQ(States::async_loader.next_state, &States::play_level);
            EXPECT_EQ(States::play_level.loadLevelNum, 1);
        }
    }
    // Finishes the load that the fresh player's row began.
    EXPECT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 10));
}

TEST_F(StartScreens, PlayShowsTheIntroOnceUnlessTheLeftControlKeyIsHeld) {
    EnterMenu();
    p->cur_level = 3;
    // With the intro already seen, Play goes straight to the map and passes on the current level,
    // 3.
    p->intro_showed = true;
    States::main_menu.OnPlay();
    EXPECT_EQ(States::async_loader.next_state, &States::select_level);
    EXPECT_EQ(States::select_level.relevantLevel, 3);
    ASSERT_TRUE(MapShown());

    EnterMenu();
    // The key is held through a frame before Play is pressed, so the input has registered it. It
    // brings the intro back although intro_showed is still true.
    input->KeyDown(KeyCode::LeftControl);
    Frame();
    States::main_menu.OnPlay();
    EXPECT_TRUE(States::async_loader.is_current());
    EXPECT_EQ(States::async_loader.next_state, &States::intro);
    input->KeyUp(KeyCode::LeftControl);
    // The cut-scene plays through by itself; a player at level 3 then goes on to the map.
    p->intro_showed = false;
    EXPECT_TRUE(GameRun::RunUntil([] { return States::intro.is_current(); }, 10));
    // The flag was cleared while the loader was still current, so a true value here was set by
    // showing the intro.
    EXPECT_TRUE(p->intro_showed);
    // The cut-scene outlasts the limit of 10 inside MapShown, so this wait is expected to fail.
    EXPECT_FALSE(MapShown());
    // The condition runs frames itself, as each check calls MapShown with its own limit.
    EXPECT_TRUE(GameRun::RunUntil([] { return MapShown(); }, 40));
}

TEST_F(StartScreens, TheExitDialogIsOfferedOnlyWhileTheMainMenuIsCurrentAndYesQuits) {
    EnterMenu();
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    Frame();
    Press(KeyCode::Escape);
    // The box took the cancel and closed; no question was asked.
    EXPECT_FALSE(States::root.IsInStack(&States::message_dialog));
    // The box's state leaves the stack a frame after its window closes, so the menu is waited for
    // instead of being checked at once.
    EXPECT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 1));

    // The same key now reaches the menu, since no box is above it.
    Press(KeyCode::Escape);
    ASSERT_TRUE(States::message_dialog.is_current());
    EXPECT_EQ(States::message_dialog.message, "EXIT_GAME");
    // Asking the question does not quit yet. The request comes with the Yes that Return gives.
    EXPECT_FALSE(Application::IsQuitRequested());
    Press(KeyCode::Return);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(States::main_menu.is_current());
}

TEST_F(StartScreens, ThePausedMenuIsResumedWithoutALoad) {
    EnterMenu();
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    // The menu is still on the stack below the box, so changing to it only has to remove what lies
    // above. Neither the loader state nor a loading progress appears.
    ASSERT_TRUE(States::root.IsPaused(&States::main_menu));
    States::main_menu.ChangeToThis();
    EXPECT_TRUE(States::main_menu.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::message));
    EXPECT_FALSE(States::root.IsInStack(&States::async_loader));
    EXPECT_FALSE(LoadingProgress::is_exist);
}

TEST_F(StartScreens, TheWaitingThreadsCallbackChangesStateOnlyInTheNextFrame) {
    for (const std::string language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        Platform::SetSystemLanguage(language);
        // VK is set first, so the switch to Facebook for English shows as a change.
        p->socialType = SOCIAL_TYPE::VK;
        std::thread waiter(State_SocialType::OnChoiceSocialType);
        // The thread has ended before the checks, so the unchanged network and stack do not depend
        // on timing. The callback leaves the change to the frame below.
        waiter.join();
        EXPECT_EQ(p->socialType, SOCIAL_TYPE::VK);
        EXPECT_FALSE(States::root.IsInStack(&States::social_type));
        Frame();
        // The frame uses up the request, so the choice is not made again in later frames.
        EXPECT_FALSE(RequestObject::onChoiceSocialType);
        if (language == "Russian") {
            // The choice opens over the current state.
            ASSERT_TRUE(States::social_type.is_current());
            ASSERT_TRUE(States::social_type.gui_go.alive());
            // The window is closed without a choice, which leaves the stack as it was for another
            // round.
            States::social_type.OnReturn(false);
            EXPECT_FALSE(States::root.IsInStack(&States::social_type));
        } else {
            EXPECT_EQ(p->socialType, SOCIAL_TYPE::FB);
            EXPECT_FALSE(States::root.IsInStack(&States::social_type));
        }
    }
}

TEST_F(StartScreens, TheSocialButtonAsksToLogOutOfTheNetworkLoggedInto) {
    EnterMenu();
    // A filled socialId is what makes the button offer a logout. Once it is empty, the same click
    // tries to log in.
    p->socialId = "id-1";
    p->userId = 42;
    State_MessageDialog& dialog = States::message_dialog;
    const std::vector<std::pair<SOCIAL_TYPE, std::string>> cases = {{SOCIAL_TYPE::FB, "IS_FB_LOGOUT"},
                                                                    {SOCIAL_TYPE::VK, "IS_VK_LOGOUT"},
                                                                    {SOCIAL_TYPE::STEAM, "IS_LOGOUT"}};
    for (const auto& [type, question] : cases) {
        SCOPED_TRACE(question);
        p->socialType = type;
        // An unrelated text is put in first, so the expected question can only come from the
        // click.
        dialog.message = "EXIT_GAME";
        States::main_menu.SocialClick();
        ASSERT_TRUE(dialog.is_current());
        EXPECT_EQ(dialog.message, question);
        // The click marks the login as in progress while the question is still open.
        EXPECT_TRUE(State_MainMenu::initSocialInProgress);
        dialog.OnReturn();
    }
    // Yes logs out and ends the login in progress.
    States::main_menu.SocialClick();
    Frame();
    ASSERT_NE(DialogWindow(), nullptr);
    // Answers Yes through the window itself, so the dialog closes and its callback runs as they
    // would for a player.
    DialogWindow()->Return(true);
    EXPECT_TRUE(p->socialId.empty());
    EXPECT_FALSE(State_MainMenu::initSocialInProgress);
    EXPECT_TRUE(States::main_menu.is_current());
    // Logged out and without internet: the network message, and no login stays in progress.
    States::main_menu.SocialClick();
    EXPECT_TRUE(States::message.is_current());
    EXPECT_EQ(States::message.titleKey, "NET_PROBLEMS");
    // The attempt that fails for lack of internet must clear the flag again.
    EXPECT_FALSE(State_MainMenu::initSocialInProgress);
}

TEST_F(StartScreens, TheMessageBoxChangesItsTextsOrItsWindowAndPopsTheFrameAfterItCloses) {
    State_Message& box = States::message;
    box.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    ASSERT_TRUE(box.is_current());
    // The pointer is kept to tell whether a later Show reuses the window or makes a new one.
    Gui_Message* first = box.gui.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->messageLabel.text, "No internet connection.");
    EXPECT_EQ(first->headerLocID, "NET_PROBLEMS");

    // The same template: only the texts change.
    box.Show("GAME_NAME", "Hello");
    EXPECT_EQ(box.gui.get(), first);
    EXPECT_EQ(first->messageLabel.text, "Hello");
    EXPECT_EQ(first->headerLocID, "GAME_NAME");
    // Another template: the window is exchanged; the state stays pushed once.
    box.Show("GAME_NAME", "News", "Gui_ServerMessage");
    Gui_Message* second = box.gui.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The old window is only marked for destruction at this point, so it is examined before the
    // next frame runs.
    EXPECT_TRUE(first->gameObject()->IsDestroying());
    EXPECT_EQ(box.guiTemplate, "Gui_ServerMessage");
    EXPECT_TRUE(box.is_current());
    // A second push of the box would leave more than the splash state paused below it. One close
    // must be enough to return there.
    EXPECT_TRUE(States::root.IsPaused(&States::splash_screens));

    Frame();
    // Press is not used here because it steps two frames. The box's state would already be gone
    // when the checks below look for it.
    input->KeyDown(KeyCode::Escape);
    Frame();
    input->KeyUp(KeyCode::Escape);
    // Closed in that frame; the state goes in the next one.
    EXPECT_FALSE(box.gui.alive());
    EXPECT_TRUE(box.is_current());
    Frame();
    EXPECT_FALSE(States::root.IsInStack(&box));
    EXPECT_TRUE(States::splash_screens.is_current());
}

TEST_F(StartScreens, TheDialogClosesBeforeItsCallbackWhichMayAskAgain) {
    State_MessageDialog& dialog = States::message_dialog;
    std::vector<std::string> calls;
    dialog.message = "IS_RESET_GAME";
    // The delegates belong to the shared dialog state, so one left by an earlier question has to
    // be cleared.
    dialog.OnNoDelegat = nullptr;
    dialog.OnYesDelegat = [&] {
        // Records which state is current while the callback runs, which shows whether the dialog
        // had already left the stack.
        calls.push_back(States::root.cur_state()->name);
        dialog.message = "IS_RESET_GAME_CONFIRM_PS4";
        // Selects the progress check window for the next opening. The flag is used up by that
        // opening and reads false afterwards.
        dialog.checkProgressDialog = true;
        dialog.OnYesDelegat = [&] { calls.push_back("reset"); };
        dialog.ChangeToThis();
    };
    dialog.ChangeToThis();
    Frame();
    Gui_MessageDialog* first = DialogWindow();
    ASSERT_NE(first, nullptr);
    // A question offers No beside Yes.
    EXPECT_TRUE(first->confirmNo);
    EXPECT_EQ(first->messageLabel.locID, "IS_RESET_GAME");

    first->Return(true);
    // The asker's state was current again when the callback ran.
    EXPECT_EQ(calls, std::vector<std::string>{"SplashScreens"});
    // The first window is on its way out while the dialog's state is current again for the second
    // question.
    EXPECT_TRUE(first->gameObject()->IsDestroying());
    ASSERT_TRUE(dialog.is_current());
    EXPECT_FALSE(dialog.checkProgressDialog);
    Frame();
    Gui_MessageDialog* second = DialogWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->confirmNo);
    // Searching with rfind from position 0 tests for a prefix, so whatever follows the template's
    // name does not matter.
    EXPECT_EQ(second->gameObject()->name.rfind("Gui_CheckProgress", 0), 0u);
    EXPECT_EQ(second->messageLabel.locID, "IS_RESET_GAME_CONFIRM_PS4");

    // No, with no no-callback: the dialog only closes.
    Press(KeyCode::Escape);
    EXPECT_FALSE(States::root.IsInStack(&dialog));
    // There is still a single entry, so Escape did not run the second Yes callback, which would
    // have added "reset".
    EXPECT_EQ(calls, std::vector<std::string>{"SplashScreens"});
    EXPECT_TRUE(States::splash_screens.is_current());
}

} // namespace
} // namespace bd
