#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// Asks the player to log in before the network game; its button closes it and opens the login.
class Gui_NetNoSocialMessage final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetNoSocialMessage, Gui_WindowBase2)

public:
    // State_NetNoSocialMessage::OnReturn.
    void Return();
    void OnEscape() override;
    void OnEnterPressed() override;

    // --- Set on the template
    GuiExLabel messageLabel;
    GuiExButton socialBtn;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;
};

} // namespace bd
