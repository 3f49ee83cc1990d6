#pragma once

#include "screens/states/GameState.h"

#include <string>

namespace bd {

// Shows a message of the network game.
class State_NetMessage final : public GameState {
public:
    State_NetMessage() : GameState("NetMessage") {}

    // Localization key of the text shown.
    std::string message;
};

} // namespace bd
