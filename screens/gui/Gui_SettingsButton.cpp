/*
 * Draws an anchored button with text and icon, on its own pass or when the owner calls Draw. Start
 * resolves the text once, while Draw computes the anchored rectangle on each call, so a layout
 * change shows on the next pass.
 */
#include "screens/gui/Gui_SettingsButton.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

void Gui_SettingsButton::Start() {
    textStyle.Init(*GUIExtension::GameSkin());
    buttonText = LocDB::Get(buttonLocId);
    textStyle.UpdateStyle();
}

void Gui_SettingsButton::OnGUI() {
    if (disableAutoDraw) return;
    GUI::skin = GUIExtension::GameSkin();
    GUI::matrix = AspectKeeper::guiMatrix;
    Draw();
}

void Gui_SettingsButton::OnClick() {
    OnButtonClick.Raise(this);
}

void Gui_SettingsButton::Draw() {
    const std::shared_ptr<GUISkin> skin = GUIExtension::GameSkin();
    GUI::enabled = !disabled;
    const Rect pos = AspectKeeper::CalcActualAnchorRect(anchor, mainRect);
    const Vec2 at = pos.position();
    const Rect iconBox = ExtensionMethods::Offset(iconFoneRect, at);
    // The icon box takes its press before the button sees it: one click, one event.
    Event& e = Event::current();
    // This test is made by hand, outside the GUI controls, so GUI::enabled does not cover it and
    // disabled is checked here.
    if (!disabled && e.type == EventType::MouseDown && e.button == 0 && iconBox.Contains(e.mousePosition())) {
        e.Use();
        OnButtonClick.Raise(this);
    }
    if (SoundButton::BtnSnd(GUI::Button(pos, {}, skin->GetStyle(buttonStyle)))) OnButtonClick.Raise(this);
    GUI::Label(ExtensionMethods::Offset(textRect, at), GUIContent(buttonText), textStyle);
    // The tint reaches only the icon box and the icon, since the button and its text are already
    // drawn.
    if (disabled) GUI::color = Color{0.5f, 0.5f, 0.5f, 1};
    GUI::Label(iconBox, GUIContent(), skin->GetStyle("FoneWhite"));
    const TexturePtr& icon = drawSecondIcon ? icon2 : icon1;
    if (icon) GUI::DrawTexture(ExtensionMethods::Offset(iconRect, at), icon);
    // Colour and enabled are shared GUI state, so they go back to their defaults, not to the
    // caller's values.
    GUI::color = Color::White();
    GUI::enabled = true;
}

} // namespace bd
