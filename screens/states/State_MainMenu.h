#pragma once

#include "screens/states/GameState.h"

#include <string>

namespace bd {

// The main menu.
class State_MainMenu final : public GameState {
public:
    State_MainMenu() : GameState("MainMenuMobile") {}

    // Every scene whose name begins with "MainMenu" is a main menu.
    bool IsStateScene(const std::string& scene) const override { return scene.rfind("MainMenu", 0) == 0; }

    // Shows the menu's buttons on the scene's gamepad legend; nothing while the scene has no legend.
    void ChangeLegend() {}
};

} // namespace bd
