#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Tells the player that a level needs more stars.
class State_NoStars final : public GameState {
public:
    State_NoStars() : GameState("NoStars") {}

    // The locked level.
    int level = 0;
};

} // namespace bd
