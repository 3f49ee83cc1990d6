#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Announces a new network level.
class State_NetNewLevel final : public GameState {
public:
    State_NetNewLevel() : GameState("NetNewLevel") {}
};

} // namespace bd
