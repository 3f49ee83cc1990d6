/*
 * Shows a prepared text with a share button, and on a press either posts it or opens the login
 * choice.
 */
#include "map/windows/Gui_ShareWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "screens/states/States.h"

namespace bd {

void Gui_ShareWindow::Start() {
    Gui_WindowBase2::Start();
    btnShare.InitUpdate();
    // The text is shown as it is, not looked up.
    messageLabel.locID.clear();
    messageLabel.InitUpdate();
    // Set after InitUpdate and with locID empty, so the given text is what gets styled and drawn.
    messageLabel.text = textToShare;
    messageLabel.UpdateStyle();
    parentState = &States::wait_go;
}

void Gui_ShareWindow::OnClientRect() {
    messageLabel.Draw();
    btnShare.Draw();
    if (GUI::enabled && (btnShare.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Share")))) {
        // The window stays open when a login is needed, so the press is cleared to be handled
        // once.
        btnShare.lastPressed = false;
        Share();
    }
    GUI::enabled = true;
}

void Gui_ShareWindow::Share() {
    if (LoginManager::socialLogged) {
        RequestObject::ShareToWall(textToShare, levelNum);
        Close();
    } else {
        LoginManager::from = "map";
        State_SocialType::Show();
    }
}

void Gui_ShareWindow::OnEscape() {
    Close();
}

void Gui_ShareWindow::Close() {
    // Share and Escape can both close; the check avoids destroying the object twice.
    if (!IsDestroying()) World::Destroy(gameObject());
}

} // namespace bd
