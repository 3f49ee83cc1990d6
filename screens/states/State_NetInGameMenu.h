#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The in-game menu of a network game.
class State_NetInGameMenu final : public GameState {
public:
    State_NetInGameMenu() : GameState("NetInGameMenu") {}
};

} // namespace bd
