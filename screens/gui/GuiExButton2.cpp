/*
 * Extends the button's setup, drawing and copying to a second label, drawn last and so above the
 * first label and the icon.
 */
#include "screens/gui/GuiExButton2.h"

namespace bd {

void GuiExButton2::Init() {
    GuiExButton::Init();
    label2.Init();
}

void GuiExButton2::UpdateStyles() {
    GuiExButton::UpdateStyles();
    label2.UpdateStyle();
}

void GuiExButton2::DrawButton(Rect realButtonRect) {
    GuiExButton::DrawButton(realButtonRect);
    label2.Draw(realButtonRect.x, realButtonRect.y);
}

std::unique_ptr<GuiExBase> GuiExButton2::Clone() const {
    auto clone = std::make_unique<GuiExButton2>();
    // Cloned() yields just the base part, so a field added to this class must be copied here by
    // hand.
    static_cast<GuiExButton&>(*clone) = Cloned();
    clone->label2 = label2.Cloned();
    return clone;
}

} // namespace bd
