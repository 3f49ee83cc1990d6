#include "screens/states/States.h"

namespace bd {

HostState States::root;
GameState States::root_state("Root");
State_AsyncLoadScene States::async_loader;
State_MainMenu States::main_menu;
State_PlayLevel States::play_level;
State_SelectLevel States::select_level;
State_Upgrades States::get_upgrades;
State_Options States::options;
State_OptionsDesctop States::descOptions;
State_LevelResult States::level_result;
State_LocalMPStatistic States::local_mp_Statistic;
State_SaveProgress States::save_progress;
State_NetCreateGame States::net_create_game;
State_NetInGameMenu States::net_ingame_menu;
State_NetMessage States::net_message;

void States::Init() {}

void States::SetStateForCurrentScene() {}

void States::PushWaitGO(GameObject* /*window*/) {}

} // namespace bd
