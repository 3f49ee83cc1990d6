#pragma once

#include "engine/core/Ref.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

class PriceLoadIndicator;

// The network message: one text key of the message state (the opponent paused or left, a lost
// connection, a wrong game version) with a button back to the menus. The pause message closes itself
// when the opponent resumes, and a later message replaces the text. Escape and Enter do nothing.
class Gui_NetMessage final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetMessage, Gui_WindowBase2)

public:
    // State_NetMessage::OnReturn.
    void Return();
    // The key shown from now on, in the label and in the message state.
    void ShowMessage(const std::string& locID);
    void OnEscape() override {}
    void OnEnterPressed() override {}

    // --- Set on the template
    GuiExLabel messageLabel;
    GuiExButton exitButton;
    Ref<PriceLoadIndicator> spinner;

protected:
    void Start() override;
    void Update() override;
    // The message state's header key, when it has one, then the base's refresh.
    void UpdateStrings() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;
};

} // namespace bd
