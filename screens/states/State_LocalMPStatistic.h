#pragma once

#include "screens/states/GameState.h"

#include <array>

namespace bd {

// The statistics of a local two-player game.
class State_LocalMPStatistic final : public GameState {
public:
    State_LocalMPStatistic() : GameState("local_mp_Statistic") {}

    // Chain reactions of three collapses or more, per player.
    int CountComboP1 = 0;
    int CountComboP2 = 0;
    // Shots fired by player 1.
    int CountShootP1 = 0;
    // Balls fired per colour (0 to 14), per player.
    std::array<int, 15> BallStatisticP1{};
    std::array<int, 15> BallStatisticP2{};
    // Power-up, reflection and shield gained over the duel, per player.
    int AmplifyP1 = 0;
    int AmplifyP2 = 0;
    int ReflectDamageP1 = 0;
    int ReflectDamageP2 = 0;
    int DeffenseP1 = 0;
    int DeffenseP2 = 0;
};

} // namespace bd
