#pragma once

#include "screens/states/GameState.h"

namespace bd {

// A pending prize.
class State_AddPrize final : public GameState {
public:
    State_AddPrize() : GameState("AddPrize") {}
};

} // namespace bd
