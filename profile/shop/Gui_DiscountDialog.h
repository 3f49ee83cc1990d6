#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The discount offer: what the action's product gives (gold and the extended lives) and a Yes
// button; with confirmNo also a No button under a blinking warning. It asks its state to return,
// then calls the state's yes or no callback. Cancel, the close button, a click outside and the pad's
// cancel decline; Return and keypad Enter accept.
class Gui_DiscountDialog final : public Gui_WindowBase2 {
    BD_TYPE(Gui_DiscountDialog, Gui_WindowBase2)

public:
    static constexpr const char* kTemplate = "Gui_DiscountDialog";

    // Returns the state first, then calls its yes-callback (exit) or its no-callback, when set.
    void Return(bool exit);
    void OnEscape() override { Return(false); }
    void OnEnterPressed() override { Return(true); }

    GuiExLabel messageLabel;
    GuiExButton btnYes;
    bool confirmNo = false;
    GuiExButton btnNo;
    GuiExLabel warningLabel;
    GuiIcon coinIcon;
    GuiExLabel coinCountLabel;
    GuiIcon lives10Icon;
    GuiExLabel livesDefLabel;
    GuiExLabel livesExtLabel;
    GuiExLabel specPlusLabel;
    // The warning's colour, blinking with confirmNo.
    Color alpha{1, 1, 1, 1};

protected:
    void Start() override;
    void Update() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    bool answered_ = false;
};

} // namespace bd
