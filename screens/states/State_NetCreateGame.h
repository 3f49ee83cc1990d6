#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Waits for a network opponent and shows the result of the last network game.
class State_NetCreateGame final : public GameState {
public:
    State_NetCreateGame() : GameState("NetCreateGame") {}

    // Result of the last network game: 0 win, 1 loss, 2 both died.
    int winType = 0;
};

} // namespace bd
