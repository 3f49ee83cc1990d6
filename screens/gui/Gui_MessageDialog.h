#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The yes/no dialog's window: the question of State_MessageDialog, a Yes button and, with confirmNo,
// a No button under a blinking warning. The player's cancel and Escape answer No, Enter Yes.
class Gui_MessageDialog final : public Gui_WindowBase2 {
    BD_TYPE(Gui_MessageDialog, Gui_WindowBase2)

public:
    // Closes the dialog first, then calls the yes-callback (exit) or the no-callback, when set.
    void Return(bool exit);

    void OnEscape() override { Return(false); }
    void OnEnterPressed() override { Return(true); }

    GuiExLabel messageLabel;
    GuiExButton btnYes;
    GuiExButton btnNo;
    GuiExLabel warningLabel;
    // Set on the template: the No button and the blinking warning.
    bool confirmNo = false;
    // The warning's colour, blinking with confirmNo.
    Color alpha{1, 1, 1, 1};

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    bool answered_ = false;
};

} // namespace bd
