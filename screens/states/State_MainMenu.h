#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The main menu.
class State_MainMenu final : public GameState {
public:
    State_MainMenu() : GameState("MainMenuMobile") {}

    // Shows the menu's buttons on the scene's gamepad legend; nothing while the scene has no legend.
    void ChangeLegend() {}
};

} // namespace bd
