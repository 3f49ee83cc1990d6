#pragma once

#include "screens/states/GameState.h"

namespace bd {

// A message box.
class State_Message final : public GameState {
public:
    State_Message() : GameState("Message") {}
};

} // namespace bd
