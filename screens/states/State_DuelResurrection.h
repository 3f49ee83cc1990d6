#pragma once

#include "screens/states/GameState.h"

namespace bd {

// Offers a resurrection in the duel.
class State_DuelResurrection final : public GameState {
public:
    State_DuelResurrection() : GameState("DuelResurrection") {}
};

} // namespace bd
