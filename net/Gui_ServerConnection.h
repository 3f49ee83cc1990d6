#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The waiting screen of the server connection; its close button cancels the wait.
class Gui_ServerConnection final : public Gui_WindowBase2 {
    BD_TYPE(Gui_ServerConnection, Gui_WindowBase2)

public:
    // State_ServerConnection::Cancel().
    void OnEscape() override;

    GuiExLabel messageLabel;

protected:
    void Start() override;
    void OnClientRect() override;
};

// The choice between the two social networks, and a cancel.
class Gui_SocialType final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SocialType, Gui_WindowBase2)

public:
    // State_SocialType::OnReturn(true).
    void OnEscape() override;

    GuiExLabel messageLabel;
    GuiExButton btnFB;
    GuiExButton btnVK;

protected:
    void Start() override;
    void OnClientRect() override;
};

// The choice between the progress saved on the server and the local one.
class Gui_SaveProgress final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SaveProgress, Gui_WindowBase2)

public:
    // State_SaveProgress::OnReturn().
    void OnEscape() override;

    GuiExLabel messageLabel;
    GuiExButton btnServer;
    GuiExButton btnLocal;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
