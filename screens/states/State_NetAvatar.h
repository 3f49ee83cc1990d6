#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The avatar choice of the network game.
class State_NetAvatar final : public GameState {
public:
    State_NetAvatar() : GameState("NetAvatar") {}
};

} // namespace bd
