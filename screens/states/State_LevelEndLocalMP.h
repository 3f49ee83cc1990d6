#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The end of a local two-player game.
class State_LevelEndLocalMP final : public GameState {
public:
    State_LevelEndLocalMP() : GameState("level_end_local_mp") {}
};

} // namespace bd
