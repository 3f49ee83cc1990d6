/*
 * Shows one network message and keeps it in step with the Connector. Start displays the key
 * already held by States::net_message; after that, Update polls the Connector's flags and its
 * dlgMessage, which either close a pause or replace the text. ShowMessage is the single place
 * where label, state and spinner change together.
 */
#include "net/Gui_NetMessage.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "net/Connector.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

constexpr const char* kPause = "NET_PAUSE";
constexpr const char* kGamerExit = "NET_GAMER_EXIT";

} // namespace

void Gui_NetMessage::Start() {
    Gui_WindowBase2::Start();
    exitButton.InitUpdate();
    needCloseBtn = false;
    ShowMessage(States::net_message.message);
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetMessage::UpdateStrings() {
    const std::string& header = States::net_message.headerLocID;
    // An empty key keeps the header set on the template.
    if (!header.empty()) headerLocID = header;
    Gui_WindowBase2::UpdateStrings();
    messageLabel.InitUpdate();
    exitButton.InitUpdate();
}

void Gui_NetMessage::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyControlPos("MainMenu", exitButton.buttonRect);
}

void Gui_NetMessage::ShowMessage(const std::string& locID) {
    State_NetMessage& state = States::net_message;
    // A replaced pause no longer closes by itself.
    if (state.message == kPause && locID != kPause) state.exitTimer = 0;
    state.message = locID;
    messageLabel.locID = locID;
    messageLabel.InitUpdate();
    // The spinner runs for every message except the opponent's exit.
    if (PriceLoadIndicator* s = spinner.get()) s->gameObject()->SetActive(locID != kGamerExit);
}

void Gui_NetMessage::Update() {
    Gui_WindowBase2::Update();
    if (PriceLoadIndicator* s = spinner.get()) s->Update(windowRect);
    Connector* c = Connector::instance();
    if (c->closePauseDlg) {
        // Cleared even when no pause is shown, so an old resume signal cannot close a later pause.
        c->closePauseDlg = false;
        if (States::net_message.message == kPause) {
            States::net_message.OnSimpleReturn();
            return;
        }
    }
    if (c->expiredGame) {
        c->expiredGame = false;
        if (!c->dlgMessage.empty()) ShowMessage(c->dlgMessage);
    }
    if (!c->dlgMessage.empty()) {
        ShowMessage(c->dlgMessage);
        // Cleared only after the call, because ShowMessage receives this string by reference and
        // would otherwise see it empty.
        c->dlgMessage.clear();
    }
}

void Gui_NetMessage::Return() {
    States::net_message.OnReturn();
}

void Gui_NetMessage::OnClientRect() {
    messageLabel.Draw();
    const bool wasEnabled = GUI::enabled;
    const bool current = States::net_message.is_current();
    GUI::enabled = wasEnabled && current;
    exitButton.Draw();
    GUI::enabled = wasEnabled;
    if (current && (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("MainMenu"))))
        Return();
}

} // namespace bd
