#include "net/Gui_ServerConnection.h"

#include "net/LoginManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

void Gui_ServerConnection::Start() {
    messageLabel.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_ServerConnection::OnClientRect() {
    messageLabel.Draw();
}

void Gui_ServerConnection::OnEscape() {
    States::server_connection.Cancel();
}

void Gui_SocialType::Start() {
    messageLabel.InitUpdate();
    btnFB.InitUpdate();
    btnVK.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_SocialType::OnClientRect() {
    messageLabel.Draw();
    btnFB.Draw();
    btnVK.Draw();
    SOCIAL_TYPE chosen;
    if (btnFB.lastPressed)
        chosen = SOCIAL_TYPE::FB;
    else if (btnVK.lastPressed)
        chosen = SOCIAL_TYPE::VK;
    else
        return;
    if (Profile* p = Profile::current.get()) p->socialType = chosen;
    States::social_type.OnReturn(false);
    LoginManager::OnChoiceSocialType(chosen);
}

void Gui_SocialType::OnEscape() {
    States::social_type.OnReturn(true);
}

void Gui_SaveProgress::Start() {
    messageLabel.InitUpdate();
    btnServer.InitUpdate();
    btnLocal.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_SaveProgress::OnClientRect() {
    messageLabel.Draw();
    btnServer.Draw();
    btnLocal.Draw();
    if (btnServer.lastPressed || btnLocal.lastPressed) States::save_progress.OnReturn();
}

void Gui_SaveProgress::OnEscape() {
    States::save_progress.OnReturn();
}

} // namespace bd
