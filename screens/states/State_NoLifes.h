#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Tells the player that no lives are left.
class State_NoLifes final : public GameState {
public:
    State_NoLifes() : GameState("NoLifes") {}

    // Lives were bought while it was up.
    bool life_buyed = false;
};

} // namespace bd
