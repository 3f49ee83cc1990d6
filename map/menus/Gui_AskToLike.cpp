/*
 * Shows a window with three answers and passes the chosen one to a callback. Buttons, joystick
 * controls and escape all end in ProceedButton, which lets only the first answer through.
 */
#include "map/menus/Gui_AskToLike.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "screens/states/States.h"

#include <utility>

namespace bd {

void Gui_AskToLike::ShowWindow(ResultCallback onResult) {
    GameObject* go = Resources::Instantiate(kTemplate);
    if (!go) return;
    // The callback is stored before the window is pushed; if the template can't be instantiated,
    // it is never called.
    if (Gui_AskToLike* window = go->GetComponent<Gui_AskToLike>()) window->OnResult = std::move(onResult);
    States::PushWaitGO(go);
}

void Gui_AskToLike::ProceedButton(RESULT res) {
    if (answered_) return;
    answered_ = true;
    // The callback may replace this window's callback while it runs.
    const ResultCallback callback = OnResult;
    // The window is given up before the callback runs, so the callback must not count on it
    // staying open.
    World::Destroy(gameObject());
    if (callback) callback(res);
}

void Gui_AskToLike::Start() {
    Gui_WindowBase2::Start();
    messageLabel.InitUpdate();
    btnYes.InitUpdate();
    btnLater.InitUpdate();
    btnNeverRemind.InitUpdate();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_AskToLike::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    // These names must match the ones OnClientRect asks JoyManager about.
    UpdateJoyControlPos("Yes", btnYes.buttonRect);
    UpdateJoyControlPos("Later", btnLater.buttonRect);
    UpdateJoyControlPos("Never", btnNeverRemind.buttonRect);
}

void Gui_AskToLike::OnClientRect() {
    likeIcon.Draw();
    messageLabel.Draw();
    btnYes.Draw();
    // Returning at once keeps the remaining buttons from being drawn and tested after an answer.
    if (btnYes.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Yes")))
        return ProceedButton(RESULT::YES);
    btnLater.Draw();
    if (btnLater.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Later")))
        return ProceedButton(RESULT::LATER);
    btnNeverRemind.Draw();
    if (btnNeverRemind.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Never")))
        return ProceedButton(RESULT::NEVER_REMIND);
}

void Gui_AskToLike::OnEscape() {
    // After an answer has been given, answered_ makes this do nothing.
    ProceedButton(RESULT::LATER);
}

} // namespace bd
