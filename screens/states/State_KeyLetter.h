#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The key letter.
class State_KeyLetter final : public GameState {
public:
    State_KeyLetter() : GameState("KeyLetter") {}
};

} // namespace bd
