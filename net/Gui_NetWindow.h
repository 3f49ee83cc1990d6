#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <functional>

namespace bd {

// A plain window of the kit for the network, social and letter screens: its header, a text and one
// button. The button, the close button and cancel call onClose while the window's state is current.
class Gui_NetWindow : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetWindow, Gui_WindowBase2)

public:
    // The state's return; set by the state that makes the window.
    std::function<void()> onClose;
    // The second button's action; the button is drawn only when it has one.
    std::function<void()> onButton2;

    // --- Set on the template
    GuiExLabel messageLabel;
    GuiExButton button;
    GuiExButton button2;

protected:
    void Start() override;
    void OnEscape() override;
    void OnEnterPressed() override;
    void OnClientRect() override;
    // Calls onClose once its state is current.
    void Close();
};

} // namespace bd
