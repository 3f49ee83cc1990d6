#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The list of network players.
class State_NetGamers final : public GameState {
public:
    State_NetGamers() : GameState("NetGamers") {}
};

} // namespace bd
