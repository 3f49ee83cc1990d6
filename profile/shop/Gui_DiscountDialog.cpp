/*
 * Runs a yes or no offer whose answer goes out through the shared States::discount_dialog. The
 * buttons, the pad's "Ok" and "No" and the cancel checks all end in Return, which takes the first
 * answer, lets the state return and then runs the matching callback. With confirmNo set, a tween
 * begun in Start keeps changing alpha, and OnClientRect tints the warning with it.
 */
#include "profile/shop/Gui_DiscountDialog.h"

#include "engine/tween/Tweens.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "screens/states/States.h"

#include <functional>

namespace bd {

void Gui_DiscountDialog::Start() {
    Gui_WindowBase2::Start();
    btnYes.InitUpdate();
    btnNo.InitUpdate();
    for (GuiExLabel* label :
         {&messageLabel, &warningLabel, &coinCountLabel, &livesDefLabel, &livesExtLabel, &specPlusLabel})
        label->InitUpdate();
    // Real time keeps the blink going while game time stands still. The loop has no end, fading
    // out and back in 0.3 seconds each way.
    if (confirmNo)
        Tweens::ColorTo(
            TweenTarget(this), [this] { return alpha; }, [this](const Color& c) { alpha = c; },
            Color{1, 1, 1, 0}, 0.3f)
            ->SetRealTime()
            .SetLoops(-1, LoopType::Yoyo);
}

void Gui_DiscountDialog::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    JoyManager::ScaleCurControlls(localScale);
    UpdateJoyClosePos();
}

void Gui_DiscountDialog::Update() {
    Gui_WindowBase2::Update();
    if (InputManager::IsUserCancel()) OnEscape();
}

void Gui_DiscountDialog::OnClientRect() {
    coinIcon.Draw();
    lives10Icon.Draw();
    coinCountLabel.Draw();
    livesDefLabel.Draw();
    livesExtLabel.Draw();
    specPlusLabel.Draw();
    if (confirmNo) {
        // The tint holds for one draw; left in place, it would multiply into itself each time. A
        // label alpha of 0.8 at a blink value of 0.5 draws at 0.4.
        const Color saved = warningLabel.color;
        warningLabel.color =
            Color{saved.r * alpha.r, saved.g * alpha.g, saved.b * alpha.b, saved.a * alpha.a};
        warningLabel.Draw();
        warningLabel.color = saved;
        btnNo.Draw();
        if (btnNo.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("No"))) {
            OnEscape();
            return;
        }
    }
    messageLabel.Draw();
    btnYes.Draw();
    if (btnYes.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) {
        Return(true);
        return;
    }
    // Update polls the same cancel; answered_ turns the two into one answer.
    if (InputManager::IsUserCancel()) OnEscape();
}

void Gui_DiscountDialog::Return(bool exit) {
    // One answer per window: a second press in the same frame is not a second answer.
    if (answered_) return;
    answered_ = true;
    State_DiscountDialog& dialog = States::discount_dialog;
    dialog.OnReturn();
    // A copy runs: the callback may ask for the dialog again and replace the callbacks.
    const std::function<void()> callback = exit ? dialog.OnYesDelegat : dialog.OnNoDelegat;
    if (callback) callback();
}

} // namespace bd
