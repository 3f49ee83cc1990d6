#pragma once

#include "screens/states/GameState.h"
#include "screens/states/HostState.h"
#include "screens/states/State_AsyncLoadScene.h"
#include "screens/states/State_LevelResult.h"
#include "screens/states/State_LocalMPStatistic.h"
#include "screens/states/State_MainMenu.h"
#include "screens/states/State_NetCreateGame.h"
#include "screens/states/State_NetInGameMenu.h"
#include "screens/states/State_NetMessage.h"
#include "screens/states/State_Options.h"
#include "screens/states/State_OptionsDesctop.h"
#include "screens/states/State_PlayLevel.h"
#include "screens/states/State_SaveProgress.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/State_Upgrades.h"

namespace bd {

class GameObject;

// The registry of the application's states: one long-lived instance of each, and the one host that
// runs them. Every state exists for the whole run.
class States final {
public:
    States() = delete;

    static HostState root;
    static GameState root_state;
    static State_AsyncLoadScene async_loader;
    static State_MainMenu main_menu;
    static State_PlayLevel play_level;
    static State_SelectLevel select_level;
    static State_Upgrades get_upgrades;
    static State_Options options;
    static State_OptionsDesctop descOptions;
    static State_LevelResult level_result;
    static State_LocalMPStatistic local_mp_Statistic;
    static State_SaveProgress save_progress;
    static State_NetCreateGame net_create_game;
    static State_NetInGameMenu net_ingame_menu;
    static State_NetMessage net_message;

    // Once, last in the game manager's start-up: connects the states and starts the root host with
    // the root state. The state graph is not built yet, so the host stays empty.
    static void Init();
    // Each frame while the root state is current: changes to the state of the loaded scene.
    static void SetStateForCurrentScene();
    // Shows `window` modally until it is destroyed.
    static void PushWaitGO(GameObject* window);
};

} // namespace bd
