#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Tells the player that the network game needs a social login.
class State_NetNoSocialMessage final : public GameState {
public:
    State_NetNoSocialMessage() : GameState("NetNoSocialMessage") {}
};

} // namespace bd
