/*
 * Start copies the phrases and prepares six fixed buttons. Drawing, gamepad rectangles and skip
 * flags take the number in use from Shown, so one index means the same phrase in each. A press, on
 * the button or on the gamepad control "msg" plus the index, leads to SelectMessage, which notes
 * the phrase for the duel and destroys the window.
 */
#include "net/Gui_NetChat.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/SoundButton.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "screens/states/States.h"

#include <algorithm>
#include <string>

namespace bd {

std::array<GuiExButton*, Gui_NetChat::kButtons> Gui_NetChat::Buttons() {
    return {&msg0Btn, &msg1Btn, &msg2Btn, &msg3Btn, &msg4Btn, &msg5Btn};
}

int Gui_NetChat::Shown() const {
    return std::min(static_cast<int>(messages.size()), kButtons);
}

void Gui_NetChat::Start() {
    Gui_WindowBase2::Start();
    // A handler assigned before Start is kept; the connector is the fallback.
    if (!sendChatMessage) sendChatMessage = [](int index) { Connector::instance()->SendChatMessage(index); };
    msg0Btn.InitUpdate();
    messages = States::net_chat.GetChatMessages();
    const std::array<GuiExButton*, kButtons> buttons = Buttons();
    for (int i = 0; i < kButtons; ++i) {
        GuiExButton* b = buttons[static_cast<size_t>(i)];
        // Button 0 is initialised before the loop because the others copy its label style.
        if (i > 0) {
            b->CaptureLabelStyleFrom(msg0Btn.label);
            b->InitUpdate();
        }
        b->label.locID.clear();
        b->label.text = i < Shown() ? messages[static_cast<size_t>(i)] : std::string();
    }
    // With 4 phrases, "msg4" and "msg5" are skipped, so the gamepad cannot land on a button that
    // is not drawn.
    for (JoyMap* map : gameObject()->GetComponentsInChildren<JoyMap>(true))
        for (int i = Shown(); i < kButtons; ++i)
            map->SetSkipFlag("msg" + std::to_string(i), true);
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetChat::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    for (int i = 0; i < Shown(); ++i)
        UpdateJoyControlPos("msg" + std::to_string(i),
                            Rect(buttonRect.x, buttonRect.y + yAddBtn * static_cast<float>(i),
                                 buttonRect.width, buttonRect.height));
}

void Gui_NetChat::Return() {
    if (!IsDestroying()) World::Destroy(gameObject());
}

void Gui_NetChat::SelectMessage(int index) {
    // Once destruction has begun, a further press is ignored, so one window gives one phrase.
    if (index < 0 || index >= Shown() || IsDestroying()) return;
    if (!Connector::instance()->botGame && sendChatMessage) sendChatMessage(index);
    NetworkDuel::instance()->chatPlayerMessageIndex = index;
    Return();
}

void Gui_NetChat::OnClientRect() {
    const std::array<GuiExButton*, kButtons> buttons = Buttons();
    for (int i = 0; i < Shown(); ++i) {
        GuiExButton* b = buttons[static_cast<size_t>(i)];
        b->buttonRect = Rect(buttonRect.x, buttonRect.y + yAddBtn * static_cast<float>(i), buttonRect.width,
                             buttonRect.height);
        b->label.rect = labelRect;
        b->Draw();
        if (b->lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("msg" + std::to_string(i)))) {
            SelectMessage(i);
            // The window is being destroyed now, so the remaining buttons are not drawn or polled.
            return;
        }
    }
}

} // namespace bd
