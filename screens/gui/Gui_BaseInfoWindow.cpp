/*
 * Runs a window with two localized labels, an icon and one button on top of Gui_WindowBase2. Start
 * prepares the style and button text before the base step begins the slide. A press raises
 * OnButtonClick and does not close the window itself.
 */
#include "screens/gui/Gui_BaseInfoWindow.h"

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"

namespace bd {

void Gui_BaseInfoWindow::Start() {
    labelStyle.Init();
    // With an empty key, buttonContent.text keeps whatever was set on it.
    if (!buttonButLocId.empty()) buttonContent.text = LocDB::Get(buttonButLocId);
    UpdateStyles();
    Gui_WindowBase2::Start();
}

void Gui_BaseInfoWindow::OnGUI() {
    Gui_WindowBase2::OnGUI();
}

void Gui_BaseInfoWindow::UpdateStyles() {
    labelStyle.UpdateStyle();
}

// The texts are looked up on every pass, so a language change shows at once.
void Gui_BaseInfoWindow::OnClientRect() {
    if (!label1Id.empty()) GUI::Label(label1Rect, GUIContent(LocDB::Get(label1Id)), labelStyle);
    if (icon) GUI::DrawTexture(iconRect, icon);
    if (!label2Id.empty()) GUI::Label(label2Rect, GUIContent(LocDB::Get(label2Id)), labelStyle);
    if (disableButton) return;
    // The pad is asked only when the button was not clicked, so one pass raises the event at most
    // once.
    if (GUI::Button(buttonRect, buttonContent) || SoundButton::BtnSnd(JoyManager::IsPressed("Ok")))
        OnPressButton();
}

void Gui_BaseInfoWindow::OnPressButton() {
    OnButtonClick.Raise();
}

void Gui_BaseInfoWindow::OnEscape() {
    World::Destroy(gameObject());
}

} // namespace bd
