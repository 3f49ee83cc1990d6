#pragma once

#include "screens/states/GameState.h"

namespace bd {

// A yes/no dialog.
class State_MessageDialog final : public GameState {
public:
    State_MessageDialog() : GameState("MessageDialog") {}
};

} // namespace bd
