#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The statistics of a local two-player game.
class State_LocalMPStatistic final : public GameState {
public:
    State_LocalMPStatistic() : GameState("local_mp_Statistic") {}

    // Chain reactions of three collapses or more, per player.
    int CountComboP1 = 0;
    int CountComboP2 = 0;
};

} // namespace bd
