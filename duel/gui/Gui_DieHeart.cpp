#include "duel/gui/Gui_DieHeart.h"

#include "engine/time/Time.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <cmath>
#include <string>

namespace bd {

void Gui_DieHeart::Start() {
    timerLabel.InitUpdate();
    buyButton.InitUpdate();
    timeLeft = countdownTime;
    Gui_WindowBase2::Start();
}

void Gui_DieHeart::SetToAvatarPosition() {
    CenterWindowRect();
}

void Gui_DieHeart::SetDisabled(bool disabled_) {
    disabled = disabled_;
}

void Gui_DieHeart::Reset() {
    timeLeft = countdownTime;
}

void Gui_DieHeart::OnBuy() {
    int drop = -1;
    const int price = ShopDB::GetCostRescueLife(drop);
    StartRoutine(Gui_GoldWasteConfirm::AskToSpend(price, [drop] {
        if (States::duel_resurrection.is_current()) States::duel_resurrection.OnTryResurrect(true, drop);
    }));
}

void Gui_DieHeart::Update() {
    Gui_WindowBase2::Update();
    if (disabled || ended_ || !States::duel_resurrection.is_current()) return;
    timeLeft -= Time::unscaledDeltaTime;
    if (timeLeft > 0) return;
    ended_ = true;
    States::duel_resurrection.OnReturn(false);
}

void Gui_DieHeart::OnGUI() {
    if (!disabled) Gui_WindowBase2::OnGUI();
}

void Gui_DieHeart::OnClientRect() {
    timerLabel.Draw(std::to_string(static_cast<int>(std::ceil(std::max(timeLeft, 0.0f)))));
    buyButton.Draw();
    if (buyButton.lastPressed && States::duel_resurrection.is_current()) OnBuy();
}

} // namespace bd
