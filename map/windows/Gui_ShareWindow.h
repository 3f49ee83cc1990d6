#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

// The text the player may share about a level, shown over the map under the wait state the map
// pushed for it. Its button shares with a social login, else starts one and stays open; Escape closes.
class Gui_ShareWindow final : public Gui_WindowBase2 {
    BD_TYPE(Gui_ShareWindow, Gui_WindowBase2)

public:
    // The share button: shares and closes with a social login, else starts one and stays open.
    void Share();
    // Destroys the window's object.
    void Close();
    void OnEscape() override;

    // --- Set on the template
    GuiExLabel messageLabel;
    GuiExButton btnShare;

    // --- Set by the map state
    std::string textToShare;
    int levelNum = 0;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
