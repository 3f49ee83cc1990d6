/*
 * Defines the application's states and steers the root host between them. Init connects the states
 * into a graph and starts the host; SetStateForCurrentScene then maps the loaded scene to a state,
 * first by its name and then by a StatesStarter marker. PushWaitGO puts a window on top of the
 * stack, and a reset of the world clears the stack together with the references that pointed into
 * that world.
 */
#include "screens/states/States.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "screens/states/StatesStarter.h"

#include <stdexcept>

namespace bd {

// Constructed in this order: the host first, so that it is the first host.
HostState States::root;
// The state the host is started with; Init connects the main screens to it.
GameState States::root_state("Root");
State_SplashScreens States::splash_screens;
State_AsyncLoadScene States::async_loader;
State_MainMenu States::main_menu;
State_PlayLevel States::play_level;
State_SelectLevel States::select_level;
State_NoStars States::no_stars;
State_NoLifes States::no_lifes;
State_BuyBonus States::buy_bonus;
State_BuyBundles States::buy_bundles;
State_Upgrades States::get_upgrades;
State_WaitGO States::wait_go;
State_Options States::options;
State_VideoSettings States::videoSettings;
State_OptionsDesctop States::descOptions;
State_LevelResult States::level_result;
State_LevelEndLocalMP States::level_end_local_mp;
State_LocalMPStatistic States::local_mp_Statistic;
State_Intro States::intro;
State_Letters States::letters;
State_KeyLetter States::key_letter;
State_DuelStartInfo States::duel_start_info;
State_NetMain States::net_main;
State_NetAvatar States::net_avatar;
State_NetGamers States::net_gamers;
State_NetLevels States::net_levels;
State_NetCreateGame States::net_create_game;
State_NetInGameMenu States::net_ingame_menu;
State_NetMessage States::net_message;
State_NetChat States::net_chat;
State_NetNoSocialMessage States::net_nosocial_message;
State_NetNewLevel States::net_new_level;
State_DuelResurrection States::duel_resurrection;
State_Message States::message;
State_MessageDialog States::message_dialog;
State_DiscountDialog States::discount_dialog;
State_SocialType States::social_type;
State_SaveProgress States::save_progress;
State_ServerConnection States::server_connection;
State_LetterFriends States::letterFriends;
State_VKFriendsList States::VKFriendsList;
State_AddPrize States::AddPrize;
// Has no class of its own and adds no behaviour; Init connects it to play_level.
GameState States::bonusSlideSelector("BonusSlideSelector");

namespace {

// The scene marker, seen until the end of the frame it removed itself in.
const StatesStarter* FindStarter() {
    // Walks the world's objects and takes the first marker found. SetStateForCurrentScene comes
    // here only when the scene's name gave no state.
    for (const auto& go : World::Get().Objects()) {
        if (!go->alive()) continue;
        if (const StatesStarter* starter = go->GetComponent<StatesStarter>()) return starter;
    }
    return nullptr;
}

} // namespace

void States::Init() {
    WatchWorldReset();
    if (const GamePrefs* prefs = GamePrefs::instance(); prefs && prefs->DEBUG_ADDITIONAL_LOGS) TraceToLog();
    // The graph is the same for the whole run, however often the host is started.
    if (!root_state.IsConnected(&splash_screens)) {
        // This connection stands for the whole graph: it is the one tested above, so a connection
        // added outside this block would be made again at every start.
        root_state.Connect(&splash_screens);
        root_state.Connect(&main_menu);
        root_state.Connect(&play_level);
        root_state.Connect(&select_level);
        main_menu.Connect(&AddPrize);
        select_level.Connect(&AddPrize);
        select_level.Connect(&get_upgrades);
        select_level.Connect(&no_stars);
        select_level.Connect(&buy_bundles);
        play_level.Connect(&net_ingame_menu);
        play_level.Connect(&duel_resurrection);
        play_level.Connect(&bonusSlideSelector);
        play_level.Connect(&duel_start_info);
        play_level.Connect(&level_result);
        root_state.Connect(&intro);
        descOptions.Connect(&videoSettings);
    }
    root.StartState(&root_state);
}

void States::TraceToLog() {
    // There is one trace function for all states, so this replaces the one set before.
    BaseState::TraceFunction = [](const std::string& line) { Log::Info(line); };
}

void States::SetStateForCurrentScene() {
    // No scene is loaded yet: nothing to map.
    if (SceneManager::GetActiveSceneIndex() < 0) return;
    const std::string scene = SceneManager::GetActiveSceneName();
    // The application's first scene, whatever else it holds.
    if (scene == "Root") {
        splash_screens.ChangeToThis();
        return;
    }
    GameState* state = FindStateForScene(scene);
    // The marker is a fallback for names that match nothing. FindStateForScene logs an error on
    // each miss, so a marked scene logs one before its marker is read. If neither gives a state,
    // the host stays as it is.
    if (!state) {
        const StatesStarter* starter = FindStarter();
        if (!starter) return;
        state = FindStateForScene(starter->stateName);
        if (!state) return;
    }
    root.ChangeState(state);
}

GameState* States::FindStateForScene(const std::string& name) {
    if (main_menu.IsStateScene(name)) return &main_menu;
    if (select_level.IsStateScene(name)) return &select_level;
    if (intro.IsStateScene(name)) return &intro;
    // Levels are not told by name: while a BaseLevel exists, any name not claimed above counts as
    // a level. The named screens therefore have to be tested first.
    if (BaseLevel::instance) return &play_level;
    Log::Error("For current level " + name + " not found valid state. CHECK CURRENT BUILD!");
    return nullptr;
}

void States::PushWaitGO(GameObject* go) {
    // One window at a time: the first one stays waited for.
    if (root.IsInStack(&wait_go)) {
        // This function takes over the window: it is destroyed on both failing paths before the
        // exception leaves, so the caller has nothing to clean up.
        if (go) World::Destroy(go);
        throw std::runtime_error("Pushing state " + wait_go.name + " which is already in the stack!");
    }
    // Set before the push, since State_WaitGO::Update pops the state as soon as its window is not
    // alive.
    wait_go.game_object = go;
    try {
        root.PushState(&wait_go);
    } catch (...) {
        // The state lives on after a failed push and must not keep a window that was never shown.
        wait_go.game_object.reset();
        if (go) World::Destroy(go);
        throw;
    }
}

void States::WatchWorldReset() {
    // Init calls this at every start; the flag keeps a second listener from being added.
    static bool watching = false;
    if (watching) return;
    watching = true;
    // The states outlive every world; their stack does not.
    World::Get().AddResetListener([] {
        root.Clear();
        // Fields of the states survive a reset, so a pending load target or a waited window would
        // otherwise be carried into the next world.
        async_loader.next_state = nullptr;
        wait_go.game_object.reset();
    });
}

} // namespace bd
