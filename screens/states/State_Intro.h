#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The intro cutscene, played in the scene "Intro".
class State_Intro final : public GameState {
public:
    State_Intro() : GameState("Intro") {}
};

} // namespace bd
