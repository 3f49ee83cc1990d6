#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The credits: the project's authors over a button that closes the window.
class Gui_Credits final : public Gui_WindowBase2 {
    BD_TYPE(Gui_Credits, Gui_WindowBase2)

public:
    GuiExLabel creditsLabel;
    GuiExButton closeButton;

protected:
    void Start() override;
    void OnEscape() override;
    void OnClientRect() override;
};

} // namespace bd
