/*
 * Shows the login request before a network game; the button or the joystick's "Ok" leaves the
 * window and opens the social network choice, while Escape and Enter only leave it.
 */
#include "net/Gui_NetNoSocialMessage.h"

#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "screens/states/States.h"

namespace bd {

void Gui_NetNoSocialMessage::Start() {
    Gui_WindowBase2::Start();
    messageLabel.InitUpdate();
    socialBtn.InitUpdate();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetNoSocialMessage::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    UpdateJoyControlPos("Ok", socialBtn.buttonRect);
}

void Gui_NetNoSocialMessage::OnClientRect() {
    messageLabel.Draw();
    GUI::enabled = States::net_nosocial_message.is_current();
    socialBtn.Draw();
    // The same check covers button and joystick, so neither acts once another state is current.
    if (GUI::enabled && (socialBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok")))) {
        // This state is left first, so the login dialog opens from the state beneath.
        Return();
        States::main_menu.ShowSocialTypeDialog();
    }
}

void Gui_NetNoSocialMessage::Return() {
    States::net_nosocial_message.OnReturn();
}

void Gui_NetNoSocialMessage::OnEscape() {
    Return();
}

void Gui_NetNoSocialMessage::OnEnterPressed() {
    Return();
}

} // namespace bd
