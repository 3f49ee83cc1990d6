#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The network game lobby.
class State_NetMain final : public GameState {
public:
    State_NetMain() : GameState("NetMain") {}
};

} // namespace bd
