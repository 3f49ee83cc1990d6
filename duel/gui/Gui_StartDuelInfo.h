#pragma once

#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The duel start information window, as far as the launcher strip under it uses it.
class Gui_StartDuelInfo final : public Gui_WindowBase2 {
    BD_TYPE(Gui_StartDuelInfo, Gui_WindowBase2)

public:
    // Sets the gamepad row cursor up for `cells` launcher cells; the window has no row cursor.
    void InitRocketsJoyRow(int /*cells*/) {}
    // The gamepad row control "Press" for launcher cell `cell`; never pressed.
    bool IsRocketRowPressed(int /*cell*/) const { return false; }

    // The player's launcher picture.
    GuiIcon playerRocketIcon;
};

} // namespace bd
