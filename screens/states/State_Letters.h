#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The gift letters.
class State_Letters final : public GameState {
public:
    State_Letters() : GameState("Letters") {}
};

} // namespace bd
