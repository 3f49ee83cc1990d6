#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The duel chat.
class State_NetChat final : public GameState {
public:
    State_NetChat() : GameState("NetChat") {}
};

} // namespace bd
