#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>

namespace bd {

class Gui_GetUpgrades;

// The duel upgrades window.
class State_Upgrades final : public GameState {
public:
    State_Upgrades() : GameState("Upgrades") {}

    // Pushes the state on the root host; nothing while the state stack is not running.
    static void Show();

    // The upgrades window while it is open.
    Ref<Gui_GetUpgrades> gui;
    // Sprite frame name of the opponent's avatar shown in the window; empty until a level sets it.
    std::string avatarName;
};

} // namespace bd
