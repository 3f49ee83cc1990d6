/*
 * Sells either crystal packs or bonus bundles, as chosen by buyCrystals. Show decides how the shop
 * opens and records it in pushed_, OnReturn records that the player closed it, and OnExit combines
 * the two to decide where to go next.
 */
#include "screens/states/State_BuyBundles.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "profile/shop/Gui_SellBundles.h"
#include "screens/states/States.h"

namespace bd {

void State_BuyBundles::Show(bool buyCrystals) {
    State_BuyBundles& shop = States::buy_bundles;
    shop.buyCrystals = buyCrystals;
    if (States::root.IsEmpty()) return;
    shop.pushed_ = !States::root.IsInStack(&States::select_level);
    if (shop.pushed_)
        States::root.PushState(&shop);
    else
        shop.ChangeToThis();
}

void State_BuyBundles::OnEnter() {
    GameState::OnEnter();
    returning_ = false;
    GameObject* go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_SellBundles>(go ? go->GetComponent<Gui_SellBundles>() : nullptr);
    if (Gui_SellBundles* window = gui.get()) window->sellCrystals = buyCrystals;
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, false);
}

bool State_BuyBundles::BuyBundle(const ShopDB::Bundle& bundle) {
    GameManager* gm = GameManager::instance.get();
    // The discount is always 0 here. Without a game manager the answer is false.
    return gm && gm->TryBuyBundle(bundle, buyCrystals ? "soft" : "bundle", 0);
}

void State_BuyBundles::OnExit() {
    GameState::OnExit();
    if (Gui_SellBundles* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
    BaseLevel::UpdateGameButtons();
    // The crystal shop came from the upgrades screen: the next frame goes back to it. A pushed shop
    // is back on it already.
    if (buyCrystals && returning_ && !pushed_) States::root.autoState = &States::get_upgrades;
    returning_ = false;
    pushed_ = false;
}

void State_BuyBundles::OnReturn() {
    if (!is_current()) return;
    // Set before the pop, because OnExit reads it.
    returning_ = true;
    PopState();
}

} // namespace bd
