#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The level choice of the network game.
class State_NetLevels final : public GameState {
public:
    State_NetLevels() : GameState("NetLevels") {}
};

} // namespace bd
