/*
 * Asks whether to reset the upgrades and then, where the reset costs gold, asks a second time
 * about the price. AskToReset drives the sequence: it waits for this window to go, reads
 * lastAnswer, resets for free or through the gold confirmation, and calls onReset only after a
 * reset that succeeded. The window itself only draws the question and records the answer.
 */
#include "profile/shop/Gui_ResetUpgradesConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <exception>
#include <string>

namespace bd {

Gui_ResetUpgradesConfirm* Gui_ResetUpgradesConfirm::Create() {
    GameObject* go = Utils::InstantiateResource(kTemplate);
    Gui_ResetUpgradesConfirm* window = go ? go->GetComponent<Gui_ResetUpgradesConfirm>() : nullptr;
    if (!window) {
        if (go) World::Destroy(go);
        return nullptr;
    }
    States::PushWaitGO(go);
    return window;
}

Routine Gui_ResetUpgradesConfirm::AskToReset(std::function<void()> onReset) {
    GameManager* gm = GameManager::instance.get();
    // Paired with the call at the end of the routine. The steps between do not return early, so a
    // refusal or a window that failed to open still reaches it.
    if (gm) gm->SetMoneyLife(true, false);
    Gui_ResetUpgradesConfirm* window = nullptr;
    try {
        window = Create();
    } catch (const std::exception& e) {
        Log::Error(std::string("Reset confirmation not shown: ") + e.what());
    }
    if (window) {
        // The window's own reset of the answer comes only with its first frame.
        lastAnswer = false;
        const Ref<GameObject> shown(window->gameObject());
        auto open = [shown] { return shown.alive(); };
        co_await WaitWhile{open};
    }
    gm = GameManager::instance.get();
    // By now the window is destroyed; its pointer only tells that it was once shown and must not
    // be followed.
    if (window && lastAnswer && gm) {
        bool reset = false;
        const int price = ShopDB::GetServiceValue(ShopDB::SERVICE_INDEXES::COST_RESET_UPGRADES);
        // A price of 0 has to be handled here, since AskToSpend runs nothing for it and the free
        // reset would be lost.
        if (Edition::DesktopOrPremium() || price <= 0) {
            gm->DoResetUpgrades();
            reset = true;
        } else {
            // reset turns true only if the player agrees and TryBuyResetUpgrades succeeds.
            co_await Gui_GoldWasteConfirm::AskToSpend(price, [&reset] {
                if (GameManager* manager = GameManager::instance.get())
                    reset = manager->TryBuyResetUpgrades();
            });
        }
        if (reset && onReset) onReset();
    }
    if ((gm = GameManager::instance.get())) gm->SetMoneyLife(false, false);
}

// Start prepares just the button chosen here and OnClientRect chooses again at each draw, so the
// answer must not change while the window is open.
bool Gui_ResetUpgradesConfirm::UsesPricelessButton() const {
    const GameManager* gm = GameManager::instance.get();
    return (gm && gm->steam()) || isTvOs || PremiumManager::IsPremiumVersion();
}

void Gui_ResetUpgradesConfirm::Start() {
    lastAnswer = false;
    goldAmmount = ShopDB::GetServiceValue(ShopDB::SERVICE_INDEXES::COST_RESET_UPGRADES);
    Gui_WindowBase2::Start();
    text.InitUpdate();
    JoyManager::ScaleCurControlls(localScale);
    if (UsesPricelessButton()) {
        steamYesButton.InitUpdate();
    } else {
        yesButton.InitUpdate();
        yesButton.label.text = std::to_string(goldAmmount);
    }
}

void Gui_ResetUpgradesConfirm::OnClientRect() {
    text.Draw();
    icon.Draw();
    GuiExButton& button = UsesPricelessButton() ? steamYesButton : yesButton;
    button.Draw();
    if (button.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) CloseDialog(true);
}

void Gui_ResetUpgradesConfirm::CloseDialog(bool isConfirm) {
    // The first answer holds; later calls change neither the answer nor the states.
    if (closed_) return;
    closed_ = true;
    // A yes ends the wait at once; a no leaves it to end itself once the window is gone.
    if (isConfirm && States::wait_go.is_current()) States::root.PopState();
    lastAnswer = isConfirm;
    World::Destroy(gameObject());
}

} // namespace bd
