#include "screens/states/States.h"

#include "map/SpecialLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

TEST(States, EveryStateExistsWithItsNameAndNoneIsCurrent) {
    const std::vector<std::pair<const GameState*, std::string>> states = {
        {&States::root_state, "Root"},
        {&States::async_loader, "AsyncLoadScene"},
        {&States::main_menu, "MainMenuMobile"},
        {&States::play_level, "PlayLevel"},
        {&States::select_level, "SelectLevel"},
        {&States::get_upgrades, "Upgrades"},
        {&States::options, "OptionsMenu"},
        {&States::descOptions, "OptionsDesctop"},
        {&States::level_result, "LevelResult"},
        {&States::local_mp_Statistic, "local_mp_Statistic"},
        {&States::save_progress, "SaveProgress"},
        {&States::net_create_game, "NetCreateGame"},
        {&States::net_ingame_menu, "NetInGameMenu"},
        {&States::net_message, "NetMessage"},
    };
    States::Init();
    for (const auto& [state, name] : states) {
        EXPECT_EQ(state->name, name);
        EXPECT_FALSE(state->is_current()) << name;
        EXPECT_FALSE(States::root.IsPaused(state)) << name;
    }
}

TEST(States, PlayLevelRemembersTheNumberItLoads) {
    State_PlayLevel& play = States::play_level;
    play.LoadAsyncPlayLevel(12);
    EXPECT_EQ(play.loadLevelNum, 12);
    play.LoadNetLevel(4);
    EXPECT_EQ(play.loadLevelNum, 30004);
    EXPECT_EQ(play.GetBlobEnemyRocketName(), "");
    EXPECT_FALSE(play.ShowLevelWin());
    EXPECT_FALSE(play.ShowLevelLoose());
    play.loadLevelNum = 0;
}

TEST(States, LoaderForgetsItsTargetWhenLoadingEnds) {
    State_AsyncLoadScene& loader = States::async_loader;
    loader.next_state = &States::select_level;
    loader.EndLoading();
    EXPECT_EQ(loader.next_state, nullptr);
    // A load the stack cannot run remembers nothing.
    loader.LoadScene(-1, "SelectLevel", &States::select_level);
    EXPECT_EQ(loader.next_state, nullptr);
}

TEST(States, MapSceneWithoutMapsIsSelectLevel) {
    EXPECT_EQ(States::select_level.FindMapSceneForCurrentLevel(), "SelectLevel");
}

TEST(States, LevelResultPaysNothingWithoutRewardTables) {
    int money = 7;
    States::level_result.CalcCashFlow(5, money);
    EXPECT_EQ(money, 0);
}

} // namespace
} // namespace bd
