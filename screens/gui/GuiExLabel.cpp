/*
 * Turns a text or localization key into a styled, measured label and draws it in its own colours.
 * Init must come before UpdateStyle, since the text has to be known before a rectangle can be
 * fitted to it. Drawing never measures again.
 */
#include "screens/gui/GuiExLabel.h"

#include "engine/gui/GUI.h"
#include "foundation/LocDB.h"
#include "screens/gui/GUIExtension.h"

#include <algorithm>

namespace bd {

void GuiExLabel::Init() {
    style.Init();
    if (!locID.empty()) text = LocDB::Get(locID);
}

void GuiExLabel::UpdateStyle() {
    style.UpdateStyle();
    // Once fitted, the rectangle is no longer 0, so a later call with a longer text keeps the old
    // size.
    if (rect.width == 0 || rect.height == 0) UpdateRectToText();
}

void GuiExLabel::InitUpdate() {
    Init();
    UpdateStyle();
}

void GuiExLabel::UpdateRectToText() {
    const GUIStyle& built = style;
    const GUIContent content(" " + text + " ");
    const Vec2 size = built.CalcSize(content);
    // Width is tested first and replaces any height too: a measured 80 × 20 gives 85 × 25. With
    // width 100 and height 0, the width shrinks to 80 and the height is the one wrapped at 80.
    if (rect.width <= 0) {
        rect.width = size.x + 5;
        rect.height = size.y + 5;
    } else if (rect.height <= 0) {
        rect.width = std::min(rect.width, size.x);
        rect.height = built.CalcHeight(content, rect.width);
    }
}

void GuiExLabel::Draw(float offsetX, float offsetY) {
    if (text.empty()) return;
    const Color saved = GUI::color;
    const GUIStyle& built = style;
    if (enableShadow) {
        GUI::color = shadowColor;
        GUI::Label(Rect(rect.x + shadowOffset.x + offsetX, rect.y + shadowOffset.y + offsetY, rect.width,
                        rect.height),
                   GUIContent(text), built);
    }
    GUI::color = color;
    GUI::Label(Rect(rect.x + offsetX, rect.y + offsetY, rect.width, rect.height), GUIContent(text), built);
    // Puts back the owner's colour, so what is drawn next is not tinted by this label.
    GUI::color = saved;
}

// The new text stays in the label after the call, until another text is set or Init fetches that
// of locID.
void GuiExLabel::Draw(const std::string& newText, Vec2 offset) {
    text = newText;
    Draw(offset.x, offset.y);
}

void GuiExLabel::Draw(const std::string& newText) {
    text = newText;
    Draw(0, 0);
}

GuiExLabel GuiExLabel::Cloned() const {
    GuiExLabel clone(*this);
    clone.style = style.Clone();
    return clone;
}

std::unique_ptr<GuiExBase> GuiExLabel::Clone() const {
    return std::make_unique<GuiExLabel>(Cloned());
}

} // namespace bd
