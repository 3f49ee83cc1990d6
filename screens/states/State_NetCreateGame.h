#pragma once

#include "screens/states/GameState.h"

#include <cstdint>
#include <vector>

namespace bd {

// Waits for a network opponent and shows the result of the last network game.
class State_NetCreateGame final : public GameState {
public:
    State_NetCreateGame() : GameState("NetCreateGame") {}

    // Result of the last network game: 0 win, 1 loss, 2 both died.
    int winType = 0;
    // The next game is the first of a series.
    bool firstGame = true;
    // The lobby's stakes and the chosen one.
    std::vector<int32_t> RATES;
    int rate = 0;
};

} // namespace bd
