// The application's states: the registry's instances and graph, the scene-to-state mapping, the
// scene loader and the modal wait for a window.
#include "screens/states/States.h"

#include "content/ScreenTemplates.h"
#include "content/levels/ClassicLevelScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "map/world/SpecialLevels.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/StatesStarter.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

// A fresh world with the registry's host started on the root state.
class StatesTest : public ::testing::Test {
protected:
    // The reset comes first because the states are shared objects and may still be on the stack of
    // an earlier test. Init comes last, since it starts the root state straight away.
    void SetUp() override {
        World::Reset();
        // The root scene's splash makes its window.
        ScreenTemplates::Register();
        States::Init();
    }
    void TearDown() override { World::Reset(); }
};

// This runs without the fixture and without Init, so the states must exist with their names from
// construction alone. A state added to the registry needs a row here and a new total below.
TEST(States, EveryStateExistsWithItsNameAndTheRootHostIsTheFirstHost) {
    const std::vector<std::pair<const GameState*, std::string>> states = {
        {&States::root_state, "Root"},
        {&States::splash_screens, "SplashScreens"},
        {&States::async_loader, "AsyncLoadScene"},
        {&States::main_menu, "MainMenuMobile"},
        {&States::play_level, "PlayLevel"},
        {&States::select_level, "SelectLevel"},
        {&States::no_stars, "NoStars"},
        {&States::no_lifes, "NoLifes"},
        {&States::buy_bonus, "BuyBonus"},
        {&States::buy_bundles, "BuyBundles"},
        {&States::get_upgrades, "Upgrades"},
        {&States::wait_go, "WaitGO"},
        {&States::options, "OptionsMenu"},
        {&States::videoSettings, "VideoSettings"},
        {&States::descOptions, "OptionsDesctop"},
        {&States::level_result, "LevelResult"},
        {&States::level_end_local_mp, "level_end_local_mp"},
        {&States::local_mp_Statistic, "local_mp_Statistic"},
        {&States::intro, "Intro"},
        {&States::letters, "Letters"},
        {&States::key_letter, "KeyLetter"},
        {&States::duel_start_info, "DuelStartInfo"},
        {&States::net_main, "NetMain"},
        {&States::net_avatar, "NetAvatar"},
        {&States::net_gamers, "NetGamers"},
        {&States::net_levels, "NetLevels"},
        {&States::net_create_game, "NetCreateGame"},
        {&States::net_ingame_menu, "NetInGameMenu"},
        {&States::net_message, "NetMessage"},
        {&States::net_chat, "NetChat"},
        {&States::net_nosocial_message, "NetNoSocialMessage"},
        {&States::net_new_level, "NetNewLevel"},
        {&States::duel_resurrection, "DuelResurrection"},
        {&States::message, "Message"},
        {&States::message_dialog, "MessageDialog"},
        {&States::discount_dialog, "DiscountDialog"},
        {&States::social_type, "SocialType"},
        {&States::save_progress, "SaveProgress"},
        {&States::server_connection, "ServerConnection"},
        {&States::letterFriends, "LetterFriends"},
        {&States::VKFriendsList, "VKFriendsList"},
        {&States::AddPrize, "AddPrize"},
        {&States::bonusSlideSelector, "BonusSlideSelector"},
    };
    // The total catches a row dropped from the table by accident.
    EXPECT_EQ(states.size(), 43u);
    for (const auto& [state, name] : states)
        EXPECT_EQ(state->name, name);
    EXPECT_EQ(HostState::instance, &States::root);
}

// The lists are compared in order as well as in content, so moving a connection within its row
// fails too. The rows with an empty list state that nothing is connected there.
TEST_F(StatesTest, InitConnectsTheGraphRowByRowAndStartsTheRootState) {
    using Row = std::pair<const BaseState*, std::vector<const BaseState*>>;
    const std::vector<Row> rows = {
        {&States::root_state,
         {&States::splash_screens, &States::main_menu, &States::play_level, &States::select_level,
          &States::intro}},
        {&States::main_menu, {&States::AddPrize}},
        {&States::select_level,
         {&States::AddPrize, &States::get_upgrades, &States::no_stars, &States::buy_bundles}},
        {&States::play_level,
         {&States::net_ingame_menu, &States::duel_resurrection, &States::bonusSlideSelector,
          &States::duel_start_info, &States::level_result}},
        {&States::descOptions, {&States::videoSettings}},
        {&States::async_loader, {}},
        {&States::wait_go, {}},
        {&States::message, {}},
    };
    for (const auto& [from, to] : rows)
        EXPECT_EQ(std::vector<const BaseState*>(from->connected.begin(), from->connected.end()), to)
            << from->name;
    EXPECT_TRUE(States::root_state.is_current());
    // A state that isn't on the stack at all counts as not paused.
    EXPECT_FALSE(States::root.IsPaused(&States::play_level));
    // A world reset ends the stack, and the host starts again.
    World::Reset();
    EXPECT_TRUE(States::root.IsEmpty());
    States::Init();
    EXPECT_TRUE(States::root_state.is_current());
    // Still 5 after the second Init, so connecting again replaces the old links and doesn't add
    // them a second time.
    EXPECT_EQ(States::root_state.connected.size(), 5u);
}

// A known scene name decides by itself: Root goes to the splash screens although its marker says
// Intro. For an unknown scene the marker is followed if it names a state, otherwise the root state
// stays. The error is logged for an unknown scene in either case.
TEST_F(StatesTest, TheLoadedSceneLeadsToItsState) {
    struct Case {
        std::string scene;
        std::string starter; // the scene's marker names this state; none when empty
        const GameState* state;
        bool error;
    };
    const std::vector<Case> cases = {
        {"Root", "Intro", &States::splash_screens, false},  {"MainMenu", "", &States::main_menu, false},
        {"MainMenuDesktop", "", &States::main_menu, false}, {"SelectLevel", "", &States::select_level, false},
        {"SelectLevel2", "", &States::select_level, false}, {"Intro", "", &States::intro, false},
        {"Credits", "Intro", &States::intro, true},         {"Credits", "Nowhere", &States::root_state, true},
        {"Credits", "", &States::root_state, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " / " + c.starter);
        // Each case starts over on the root state, so finding it current at the end means that no
        // change took place.
        World::Reset();
        States::Init();
        // The scene callback is kept by the scene manager, so it captures a copy of the name and
        // not a reference into the loop.
        const std::string starter = c.starter;
        SceneManager::RegisterScene(5, c.scene, [starter] {
            if (!starter.empty())
                GameObject::Create("Starter")->AddComponent<StatesStarter>()->stateName = starter;
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow(5));
        // Capturing begins after the load, so only messages from choosing the state are looked at.
        LogCapture log;
        States::SetStateForCurrentScene();
        EXPECT_EQ(States::root.cur_state(), c.state);
        // Compared in both directions: the scenes with a known name must not log the error.
        EXPECT_EQ(log.Contains(LogLevel::Error, "For current level " + c.scene +
                                                    " not found valid state. CHECK CURRENT BUILD!"),
                  c.error);
    }
}

// The cases above ask right after the load and find the marker. Here two frames pass first, the
// marker no longer counts, and the unknown scene leaves the root state in place.
TEST_F(StatesTest, TheMarkerIsSeenInTheScenesFirstFrameOnly) {
    SceneManager::RegisterScene(5, "Credits", [] {
        GameObject::Create("Starter")->AddComponent<StatesStarter>()->stateName = "Intro";
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(5));
    Engine::StepFrame();
    Engine::StepFrame();
    LogCapture log;
    States::SetStateForCurrentScene();
    EXPECT_TRUE(States::root_state.is_current());
}

TEST(StatesInGame, ASceneWithALevelLeadsToThePlayLevelState) {
    GameRun run;
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    EXPECT_TRUE(States::splash_screens.is_current());
    ASSERT_NE(run.LoadLevel(ClassicLevelScene::Level1()), nullptr);
    // Loading the level returns to the root state first, and the switch to play_level follows in
    // the next frame, which is why one frame is run before the checks below.
    EXPECT_TRUE(States::root_state.is_current());
    GameRun::Run(1.0f / 60);
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_TRUE(States::play_level.level);
    EXPECT_EQ(run.Problems(), "");
}

// The three calls cover the three ways LoadScene can go: the target is current, the target is
// paused on the stack, or it isn't there and really has to be loaded.
TEST(StatesInGame, LoadSceneLoadsBehindTheLoaderAndEntersItsTarget) {
    GameRun run;
    ASSERT_TRUE(run.BootGame()) << run.Problems();
    ASSERT_TRUE(States::splash_screens.is_current());
    State_AsyncLoadScene& loader = States::async_loader;

    // The current state: nothing.
    loader.LoadScene(-1, "Nowhere", &States::splash_screens);
    EXPECT_FALSE(LoadingProgress::is_exist);
    EXPECT_TRUE(States::splash_screens.is_current());

    // A paused state: a plain change, no load.
    States::root.PushState(&States::message);
    loader.LoadScene(-1, "Nowhere", &States::splash_screens);
    EXPECT_FALSE(LoadingProgress::is_exist);
    EXPECT_TRUE(States::splash_screens.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::message));

    // Any other state: loaded behind the loading screen, the state before paused under the loader.
    SceneManager::RegisterScene(77, "MainMenuTest",
                                [] { GameObject::Create("Camera")->AddComponent<AudioListener>(); });
    // The scene is chosen by its number here, with the name left empty.
    loader.LoadScene(77, "", &States::main_menu);
    EXPECT_TRUE(LoadingProgress::is_exist);
    EXPECT_TRUE(loader.is_current());
    EXPECT_TRUE(States::root.IsPaused(&States::splash_screens));
    EXPECT_EQ(loader.next_state, &States::main_menu);
    // One load at a time.
    EXPECT_THROW(loader.LoadScene(78, "", &States::select_level), std::runtime_error);
    EXPECT_EQ(loader.next_state, &States::main_menu);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "MainMenuTest");
    EXPECT_EQ(loader.next_state, nullptr);
    // The loader leaves together with the state that was paused below it. Only the root state
    // remains under the main menu, which is one of its connected states.
    EXPECT_FALSE(States::root.IsInStack(&States::splash_screens));
    EXPECT_FALSE(States::root.IsInStack(&loader));
    EXPECT_TRUE(States::root.IsPaused(&States::root_state));
    // The loading screen may outlast the change of state, so its end is waited for separately.
    EXPECT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 10));
    EXPECT_EQ(run.Problems(), "");
}

TEST_F(StatesTest, EndLoadingWithoutATargetPopsTheLoader) {
    State_AsyncLoadScene& loader = States::async_loader;
    States::root.PushState(&loader);
    // With next_state empty there is nowhere to change to, so the loader just goes and the state
    // below it is current again.
    loader.EndLoading();
    EXPECT_TRUE(States::root_state.is_current());
    // States pushed on the loader leave with it.
    States::root.PushState(&loader);
    States::root.PushState(&States::message);
    loader.EndLoading();
    EXPECT_TRUE(States::root_state.is_current());
    // Without the loader on the stack nothing is popped.
    loader.EndLoading();
    EXPECT_TRUE(States::root_state.is_current());
}

// The target is cleared as it is used, so a later EndLoading can't change to an old one.
TEST_F(StatesTest, EndLoadingWithATargetChangesToItOnce) {
    State_AsyncLoadScene& loader = States::async_loader;
    States::root.PushState(&loader);
    loader.next_state = &States::select_level;
    loader.EndLoading();
    EXPECT_TRUE(States::select_level.is_current());
    EXPECT_FALSE(States::root.IsInStack(&loader));
    EXPECT_EQ(loader.next_state, nullptr);
}

// The wait looks for its window in each Update and ends by itself once the window is gone. Destroy
// only marks the object, so the Update in the same frame still finds it and goes on waiting. After
// StepFrame has removed it, the next Update pops the wait.
TEST_F(StatesTest, TheWaitEndsTheFrameAfterItsWindowIsDestroyed) {
    GameObject* window = GameObject::Create("Window");
    States::PushWaitGO(window);
    EXPECT_TRUE(States::wait_go.is_current());
    EXPECT_TRUE(States::root.IsPaused(&States::root_state));
    World::Destroy(window);
    // Alive until the end of its frame.
    States::root.Update();
    EXPECT_TRUE(States::wait_go.is_current());
    Engine::StepFrame();
    States::root.Update();
    EXPECT_TRUE(States::root_state.is_current());
    EXPECT_FALSE(States::wait_go.game_object);
}

// The opposite direction of the test above: here the wait goes first and takes the window along,
// so no window is left open without a state behind it.
TEST_F(StatesTest, PoppingTheWaitDestroysItsWindow) {
    GameObject* window = GameObject::Create("Window");
    // A Ref doesn't keep its object alive. It turns false once the object is removed, which the
    // raw pointer could not tell.
    Ref<GameObject> kept(window);
    States::PushWaitGO(window);
    States::root.PopState();
    EXPECT_TRUE(window->IsDestroying());
    Engine::StepFrame();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(States::root_state.is_current());
}

// The duel start info, left from outside before its window closed itself, takes the window along.
TEST_F(StatesTest, LeavingTheDuelStartInfoDestroysItsWindow) {
    GameObject* window = GameObject::Create("DuelStartInfo");
    Ref<GameObject> kept(window);
    State_DuelStartInfo& info = States::duel_start_info;
    // The window is put in by hand before the push, so that the state has one to take along when
    // it is left.
    info.gui = window->AddComponent<Gui_WindowBase2>();
    States::root.PushState(&info);
    States::root.PopState();
    EXPECT_TRUE(window->IsDestroying());
    // The state drops its reference at once, while the object itself stays until the end of the
    // frame.
    EXPECT_FALSE(info.gui);
    Engine::StepFrame();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(States::root_state.is_current());
}

// The two queries differ on an empty stack: is_current simply answers false, while cur_state has
// nothing to return and throws.
TEST_F(StatesTest, NoStateIsCurrentOnAnEmptyStack) {
    EXPECT_TRUE(States::root_state.is_current());
    States::root.PopState();
    ASSERT_TRUE(States::root.IsEmpty());
    EXPECT_FALSE(States::root_state.is_current());
    EXPECT_THROW((void)States::root.cur_state(), std::runtime_error);
    // An emptied host can be started again in the same way as a new one.
    States::root.StartState(&States::root_state);
}

// A window that closes itself from its own frame and pops its wait at once.
class ClosingWindow final : public Component {
    BD_TYPE(ClosingWindow, Component)
public:
    // Popping the wait destroys its window as well, so the object is destroyed twice in one
    // callback. Reading the name afterwards works only because a destroyed object stays valid
    // until the frame ends.
    void Update() override {
        World::Destroy(gameObject());
        States::root.PopState();
        closedName = gameObject()->name;
    }
    // What the callback still read after closing.
    static inline std::string closedName;
};

TEST_F(StatesTest, AWindowMayCloseItselfAndPopItsWaitInOneCallback) {
    GameObject* window = GameObject::Create("Closing");
    window->AddComponent<ClosingWindow>();
    Ref<GameObject> kept(window);
    States::PushWaitGO(window);
    LogCapture log;
    // One frame runs the window's Update and then removes the object, so the state, the log and
    // the reference can all be checked right after it.
    Engine::StepFrame();
    EXPECT_EQ(log.Problems(), "");
    EXPECT_TRUE(States::root_state.is_current());
    EXPECT_FALSE(kept);
    EXPECT_EQ(ClosingWindow::closedName, "Closing");
}

// The wait state can be on the stack only once. The refused window is destroyed, so it doesn't
// stay open with nobody waiting for it, and the first one keeps its wait.
TEST_F(StatesTest, ASecondWindowIsRefusedAndTheFirstStaysWaitedFor) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    States::PushWaitGO(first);
    // Caught by hand because the text of the exception is checked as well as its type.
    try {
        States::PushWaitGO(second);
        FAIL() << "the second wait went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pushing state WaitGO which is already in the stack!");
    }
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_FALSE(first->IsDestroying());
    EXPECT_EQ(States::wait_go.game_object.get(), first);
    EXPECT_TRUE(States::wait_go.is_current());
    // The frame removes the refused window, and the Update after it proves that its end isn't
    // taken for the end of the first.
    Engine::StepFrame();
    States::root.Update();
    EXPECT_TRUE(States::wait_go.is_current());
}

// No map has been set up in the world here, so the search finds none and falls back to the default
// scene name.
TEST(States, MapSceneWithoutMapsIsSelectLevel) {
    EXPECT_EQ(States::select_level.FindMapSceneForCurrentLevel(), "SelectLevel");
}

} // namespace
} // namespace bd
