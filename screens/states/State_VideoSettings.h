#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The video settings window.
class State_VideoSettings final : public GameState {
public:
    State_VideoSettings() : GameState("VideoSettings") {}
};

} // namespace bd
