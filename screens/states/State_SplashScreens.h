#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The splash sequence shown at start.
class State_SplashScreens final : public GameState {
public:
    State_SplashScreens() : GameState("SplashScreens") {}
};

} // namespace bd
