/*
 * Draws a skin-styled button with its label and icon and keeps the click of the present pass. Draw
 * moves the rectangle by the owner's offset and hands it to the virtual DrawButton, which
 * subclasses extend or replace while still going through DrawFrame for the click.
 */
#include "screens/gui/GuiExButton.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "foundation/SoundButton.h"

namespace bd {

void GuiExButton::Init() {
    label.Init();
}

void GuiExButton::UpdateStyles() {
    label.UpdateStyle();
}

void GuiExButton::InitUpdate() {
    Init();
    UpdateStyles();
}

// The whole label is replaced, rectangle included, so text and key are saved first. InitUpdate
// then fetches the text again for a non-empty key and sizes a rectangle of width or height 0 to
// this label's text, not to the source's.
void GuiExButton::CaptureLabelStyleFrom(const GuiExLabel& from) {
    const std::string text = label.text, locID = label.locID;
    label = from.Cloned();
    label.text = text;
    label.locID = locID;
    label.InitUpdate();
}

void GuiExButton::Draw(float offsetX, float offsetY) {
    DrawButton(Rect(buttonRect.x + offsetX, buttonRect.y + offsetY, buttonRect.width, buttonRect.height));
}

bool GuiExButton::DrawFrame(Rect realButtonRect) {
    GUISkin& skin = GUI::skin ? *GUI::skin : *GUISkin::Default();
    // Overwritten on each draw, so a click is lost to an owner that reads it only after the next
    // pass.
    lastPressed =
        SoundButton::BtnSnd(GUI::Button(realButtonRect, GUIContent(), skin.GetStyle(buttonStyleName)));
    return lastPressed;
}

void GuiExButton::DrawButton(Rect realButtonRect) {
    DrawFrame(realButtonRect);
    label.Draw(realButtonRect.x, realButtonRect.y);
    icon.Draw(realButtonRect.x, realButtonRect.y);
}

// lastPressed is not copied: a clone starts unclicked.
GuiExButton GuiExButton::Cloned() const {
    GuiExButton clone;
    clone.buttonStyleName = buttonStyleName;
    clone.buttonRect = buttonRect;
    clone.label = label.Cloned();
    clone.icon = icon;
    return clone;
}

std::unique_ptr<GuiExBase> GuiExButton::Clone() const {
    return std::make_unique<GuiExButton>(Cloned());
}

} // namespace bd
