/*
 * Shows a yes-or-no question about watching a video and keeps the answer in a static field, which
 * outlives the window.
 */
#include "profile/Gui_ShowVideoConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"

namespace bd {

Gui_ShowVideoConfirm* Gui_ShowVideoConfirm::CreateConfirmState() {
    return ShowModal<Gui_ShowVideoConfirm>(kTemplate);
}

void Gui_ShowVideoConfirm::Awake() {
    // Cleared for each new window, so an earlier yes cannot be taken for its answer.
    lastAnswer = false;
    Gui_WindowBase2::Awake();
}

void Gui_ShowVideoConfirm::Start() {
    text.InitUpdate();
    yesButton.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_ShowVideoConfirm::OnClientRect() {
    text.Draw();
    if (icon) GUI::DrawTexture(iconRect, icon);
    yesButton.Draw();
    if (yesButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) Close(true);
}

void Gui_ShowVideoConfirm::Close(bool answer) {
    // The first answer stands: a later call during destruction cannot overwrite it.
    if (gameObject()->IsDestroying()) return;
    lastAnswer = answer;
    CloseModal();
}

} // namespace bd
