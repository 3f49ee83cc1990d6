/*
 * Offers the pass for a locked level in a window pushed over the current state. Show keeps the
 * level number, OnEnter fills the window with the price and star counts for it, and OnBuyLevelPass
 * buys with the discount that the window holds. Update pops the state as soon as the window is
 * gone.
 */
#include "screens/states/State_NoStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_NoStars.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

namespace bd {

void State_NoStars::Show(int level_) {
    // One offer at a time: a second one would be a second push of the state.
    if (States::root.IsInStack(this)) return;
    // Stored only past the check above, so an open window keeps the level it was priced for.
    level = level_;
    if (States::root.IsEmpty()) return;
    States::root.PushState(this);
}

void State_NoStars::OnEnter() {
    GameState::OnEnter();
    GameManager* gm = GameManager::instance.get();
    int stars = 0, toPass = 0, keys = 0;
    if (gm && gm->GetLevelPassData(level, stars, toPass, keys)) Log::Error("Level can pass!");
    GameObject* go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_NoStars>(go ? go->GetComponent<Gui_NoStars>() : nullptr);
    if (Gui_NoStars* window = gui.get()) {
        int drop = -1;
        window->data_price = ShopDB::GetBlockLevelCost(level, drop);
        if (drop > 0) Gui_BuyGold::dropPricePresented = true;
        window->data_drop_procent = drop;
        window->data_curStars = stars;
        window->data_needStars = toPass;
        window->data_levelNum = level;
        // The id is kept so that OnExit can remove the listener, which holds a raw window pointer,
        // before destroying the window.
        buySubscription_ = window->OnButtonClick.Add([window] { window->OnBuyLevelPass(); });
        window->parentState = this;
    } else if (go) {
        World::Destroy(go);
    }
    if (gm) gm->SetMoneyLife(true, false);
}

void State_NoStars::Update() {
    GameState::Update();
    if (!gui.alive()) {
        PopState();
        return;
    }
    if (States::select_level.needReloadMap) {
        Log::Info("ReloadMap NoStar");
        States::select_level.ChangeToThis();
    }
}

void State_NoStars::OnBuyLevelPass() {
    GameManager* gm = GameManager::instance.get();
    const Gui_NoStars* window = gui.get();
    if (!gm || !window) return;
    gm->TryBuyLevelBlockPass(level, window->data_drop_procent);
    // The lock itself tells whether the purchase went through: while the level is still blocked
    // the offer stays open for another try.
    if (gm->IsLevelCurrentBlocked(level)) return;
    const int passed = level;
    // The offer leaves the stack before the map acts on the level, so the map does not start it
    // underneath this window.
    if (is_current()) PopState();
    States::select_level.OnBuyLevelPass(passed);
}

void State_NoStars::OnResume() {
    GameState::OnResume();
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, false);
}

void State_NoStars::OnExit() {
    GameState::OnExit();
    if (Gui_NoStars* window = gui.get()) {
        window->OnButtonClick.Remove(buySubscription_);
        World::Destroy(window->gameObject());
    }
    gui.reset();
    Gui_BuyGold::dropPricePresented = false;
}

} // namespace bd
