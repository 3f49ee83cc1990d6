#pragma once

#include "screens/states/GameState.h"
#include "screens/states/HostState.h"
#include "screens/states/State_AddPrize.h"
#include "screens/states/State_AsyncLoadScene.h"
#include "screens/states/State_BuyBonus.h"
#include "screens/states/State_BuyBundles.h"
#include "screens/states/State_DiscountDialog.h"
#include "screens/states/State_DuelResurrection.h"
#include "screens/states/State_DuelStartInfo.h"
#include "screens/states/State_Intro.h"
#include "screens/states/State_KeyLetter.h"
#include "screens/states/State_LetterFriends.h"
#include "screens/states/State_Letters.h"
#include "screens/states/State_LevelEndLocalMP.h"
#include "screens/states/State_LevelResult.h"
#include "screens/states/State_LocalMPStatistic.h"
#include "screens/states/State_MainMenu.h"
#include "screens/states/State_Message.h"
#include "screens/states/State_MessageDialog.h"
#include "screens/states/State_NetAvatar.h"
#include "screens/states/State_NetChat.h"
#include "screens/states/State_NetCreateGame.h"
#include "screens/states/State_NetGamers.h"
#include "screens/states/State_NetInGameMenu.h"
#include "screens/states/State_NetLevels.h"
#include "screens/states/State_NetMain.h"
#include "screens/states/State_NetMessage.h"
#include "screens/states/State_NetNewLevel.h"
#include "screens/states/State_NetNoSocialMessage.h"
#include "screens/states/State_NoLifes.h"
#include "screens/states/State_NoStars.h"
#include "screens/states/State_Options.h"
#include "screens/states/State_OptionsDesctop.h"
#include "screens/states/State_PlayLevel.h"
#include "screens/states/State_SaveProgress.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/State_ServerConnection.h"
#include "screens/states/State_SocialType.h"
#include "screens/states/State_SplashScreens.h"
#include "screens/states/State_Upgrades.h"
#include "screens/states/State_VKFriendsList.h"
#include "screens/states/State_VideoSettings.h"
#include "screens/states/State_WaitGO.h"

#include <string>

namespace bd {

class GameObject;

// The registry of the application's states: one long-lived instance of each, and the one host that
// runs them. Every state exists for the whole run; `root` is constructed first and is the first host.
class States final {
public:
    States() = delete;

    static HostState root;
    static GameState root_state;
    static State_SplashScreens splash_screens;
    static State_AsyncLoadScene async_loader;
    static State_MainMenu main_menu;
    static State_PlayLevel play_level;
    static State_SelectLevel select_level;
    static State_NoStars no_stars;
    static State_NoLifes no_lifes;
    static State_BuyBonus buy_bonus;
    static State_BuyBundles buy_bundles;
    static State_Upgrades get_upgrades;
    static State_WaitGO wait_go;
    static State_Options options;
    static State_VideoSettings videoSettings;
    static State_OptionsDesctop descOptions;
    static State_LevelResult level_result;
    static State_LevelEndLocalMP level_end_local_mp;
    static State_LocalMPStatistic local_mp_Statistic;
    static State_Intro intro;
    static State_Letters letters;
    static State_KeyLetter key_letter;
    static State_DuelStartInfo duel_start_info;
    static State_NetMain net_main;
    static State_NetAvatar net_avatar;
    static State_NetGamers net_gamers;
    static State_NetLevels net_levels;
    static State_NetCreateGame net_create_game;
    static State_NetInGameMenu net_ingame_menu;
    static State_NetMessage net_message;
    static State_NetChat net_chat;
    static State_NetNoSocialMessage net_nosocial_message;
    static State_NetNewLevel net_new_level;
    static State_DuelResurrection duel_resurrection;
    static State_Message message;
    static State_MessageDialog message_dialog;
    static State_DiscountDialog discount_dialog;
    static State_SocialType social_type;
    static State_SaveProgress save_progress;
    static State_ServerConnection server_connection;
    static State_LetterFriends letterFriends;
    static State_VKFriendsList VKFriendsList;
    static State_AddPrize AddPrize;
    // Marks the level's bonus panel as slid out; the level is paused under it.
    static GameState bonusSlideSelector;

    // Once, last in the game manager's start-up: the engine's log as trace sink when
    // DEBUG_ADDITIONAL_LOGS is set, the state graph, and the root host started with root_state.
    static void Init();
    // Installs the engine's log as the trace sink of every state change.
    static void TraceToLog();
    // Each frame while the root state is current: changes to the state of the loaded scene.
    static void SetStateForCurrentScene();
    // The state a scene of that name belongs to; none (with an error logged) for an unknown scene.
    static GameState* FindStateForScene(const std::string& name);
    // Shows `go` modally until it is destroyed. While another window is waited for, `go` is destroyed
    // and the push refused with an error; the first window stays waited for.
    static void PushWaitGO(GameObject* go);
    // Makes a reset of the world empty the root host, once per run.
    static void WatchWorldReset();
};

} // namespace bd
