#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The choice of social network.
class State_SocialType final : public GameState {
public:
    State_SocialType() : GameState("SocialType") {}
};

} // namespace bd
