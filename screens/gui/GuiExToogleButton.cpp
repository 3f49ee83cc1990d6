/*
 * Draws the inherited button in one of two looks chosen by `press`, reusing the base class for the
 * click and the offset.
 */
#include "screens/gui/GuiExToogleButton.h"

#include "engine/gui/GUI.h"

namespace bd {

void GuiExToogleButton::Draw(float offsetX, float offsetY) {
    if (!press) {
        GuiExButton::Draw(offsetX, offsetY);
        return;
    }
    const Color saved = GUI::color;
    GUI::color = pressColor;
    // Label and icon set their own GUI colour while drawing, so pressColor reaches the button
    // frame alone.
    GuiExButton::Draw(offsetX, offsetY);
    GUI::color = saved;
}

void GuiExToogleButton::DrawButton(Rect realButtonRect) {
    // The base DrawButton is not called, because it would draw `icon` in the pressed state as
    // well.
    DrawFrame(realButtonRect);
    label.Draw(realButtonRect.x, realButtonRect.y);
    (press ? pressIcon : icon).Draw(realButtonRect.x, realButtonRect.y);
}

std::unique_ptr<GuiExBase> GuiExToogleButton::Clone() const {
    auto clone = std::make_unique<GuiExToogleButton>();
    static_cast<GuiExButton&>(*clone) = Cloned();
    clone->pressIcon = pressIcon;
    clone->press = press;
    clone->pressColor = pressColor;
    return clone;
}

} // namespace bd
