#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Waits for the game server.
class State_ServerConnection final : public GameState {
public:
    State_ServerConnection() : GameState("ServerConnection") {}
};

} // namespace bd
