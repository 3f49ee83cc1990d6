#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Offers a resurrection in the duel.
class State_DuelResurrection final : public GameState {
public:
    State_DuelResurrection() : GameState("DuelResurrection") {}

    // The player chose to come back; read by the duel when the offer has closed.
    bool need_resurrection = false;
};

} // namespace bd
