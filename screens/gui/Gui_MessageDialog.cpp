/*
 * Asks the question held by States::message_dialog and reports the answer through its callbacks.
 * Start fills the labels before the base step begins the slide. Buttons, pad, Escape and Enter end
 * in Return, which accepts one answer.
 */
#include "screens/gui/Gui_MessageDialog.h"

#include "engine/tween/Tweens.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "screens/states/State_MessageDialog.h"
#include "screens/states/States.h"

#include <functional>

namespace bd {

void Gui_MessageDialog::Start() {
    btnYes.InitUpdate();
    btnNo.InitUpdate();
    messageLabel.locID = States::message_dialog.message;
    messageLabel.InitUpdate();
    warningLabel.InitUpdate();
    Gui_WindowBase2::Start();
    // The endless tween writes to alpha through this; the base OnDestroy kills it by its target.
    if (confirmNo)
        Tweens::ColorTo(
            TweenTarget(this), [this] { return alpha; }, [this](const Color& c) { alpha = c; },
            Color{1, 1, 1, 0}, 0.3f)
            ->SetRealTime()
            .SetLoops(-1, LoopType::Yoyo);
}

void Gui_MessageDialog::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    JoyManager::ScaleCurControlls(localScale);
    // The pad position is worked out from windowRect, which reaches its final place only when the
    // slide ends.
    UpdateJoyClosePos();
}

void Gui_MessageDialog::OnClientRect() {
    if (confirmNo) {
        const Color saved = warningLabel.color;
        // The blink is multiplied in for this draw only. Without the restore below, the next pass
        // would fade an already faded colour.
        warningLabel.color =
            Color{saved.r * alpha.r, saved.g * alpha.g, saved.b * alpha.b, saved.a * alpha.a};
        warningLabel.Draw();
        warningLabel.color = saved;
        btnNo.Draw();
        if (btnNo.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("No"))) {
            Return(false);
            // The pass ends here, so Yes is not tested once No has been answered.
            return;
        }
    }
    messageLabel.Draw();
    btnYes.Draw();
    if (btnYes.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) Return(true);
}

void Gui_MessageDialog::Return(bool exit) {
    // One answer per window: a second press in the same frame is not a second answer.
    if (answered_) return;
    answered_ = true;
    State_MessageDialog& dialog = States::message_dialog;
    dialog.OnReturn();
    // A copy runs: a callback that asks again replaces the dialog's callbacks while it runs.
    const std::function<void()> callback = exit ? dialog.OnYesDelegat : dialog.OnNoDelegat;
    if (callback) callback();
}

} // namespace bd
