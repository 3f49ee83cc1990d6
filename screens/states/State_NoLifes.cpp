/*
 * Runs the no-lives offer as a state pushed over the current one. Show stores the request and the
 * present life count before the push, because OnEnter and WindowTemplate build the window from the
 * request. Update then polls the life count against the stored one and closes the offer, restarts
 * the finished level or starts the waiting one. OnExit takes back the click listener, the window
 * and the price-drop flag.
 */
#include "screens/states/State_NoLifes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "profile/AnalyticManager.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_NoLifes.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <utility>

namespace bd {

namespace {

int Lives() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->GetCurLifesCount() : 0;
}

void ShowPanels(bool lifeDisabled) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->SetMoneyLife(true, true);
    if (LifeMoney* panels = gm->lifeMoney.get(); panels && lifeDisabled) panels->SetActive(true, false);
}

} // namespace

void State_NoLifes::Show(bool needRestoreLifes_, int tryStartLevel_, bool autoCloseIfLifeBorn_,
                         std::string from_) {
    if (States::root.IsInStack(this)) {
        const bool same = needRestoreLifes_ == needRestoreLifes && tryStartLevel_ == tryStartLevel &&
                          autoCloseIfLifeBorn_ == autoCloseIfLifeBorn;
        // Covered by another state the offer stays as it is: it cannot be pushed twice.
        if (same || !is_current()) return;
        // The push below then enters the state anew, so the window is built for the new flags.
        PopState();
    }
    needRestoreLifes = needRestoreLifes_;
    tryStartLevel = tryStartLevel_;
    autoCloseIfLifeBorn = autoCloseIfLifeBorn_;
    from = std::move(from_);
    // The baseline for Update: with 0 stored here, a count of 1 is a gain, while an equal or lower
    // count is not.
    oldLifes = Lives();
    if (States::root.IsEmpty()) return;
    States::root.PushState(this);
}

std::string State_NoLifes::WindowTemplate() const {
    if (needRestoreLifes) return GameManager::netGame ? kNetRestoreFullLifes : kRestoreFullLifes;
    return GameManager::netGame ? kNetNoLifes : kNoLifes;
}

void State_NoLifes::OnEnter() {
    GameState::OnEnter();
    life_buyed = false;
    GameObject* go = Utils::InstantiateResource(WindowTemplate());
    gui = Ref<Gui_NoLifes>(go ? go->GetComponent<Gui_NoLifes>() : nullptr);
    if (Gui_NoLifes* window = gui.get()) {
        // A drop stays at -1 if the cost query leaves it alone, and the test below reads that as
        // no price drop.
        int dropFull = -1;
        window->data_priceRestoreFullLifes = ShopDB::GetCostFullLifes(dropFull);
        window->data_priceDropRestoreFullLifes = dropFull;
        int dropExt = -1;
        window->data_priceExtendLifes = ShopDB::GetCostExtendLifes(dropExt);
        window->data_priceDropExtendLifes = dropExt;
        if (dropFull > 0 || dropExt > 0) Gui_BuyGold::dropPricePresented = true;
        // The listener captures the raw window pointer, so the returned id is kept for OnExit to
        // remove it before the window is destroyed.
        buySubscription_ = window->OnButtonClick.Add([window] { window->OnBuy(); });
        window->parentState = this;
    } else if (go) {
        // gui stays null here and OnExit could not reach this object, so it is destroyed at once;
        // Update then pops the state.
        World::Destroy(go);
    }
    ShowPanels(!GameManager::netGame);
    if (!GameManager::netGame) {
        const Profile* p = Profile::current.get();
        AnalyticManager::Analytics(
            "Life_Add_Button", "From=" + from + ",Level=" + AnalyticManager::LevelText(p ? p->cur_level : 0));
    }
}

void State_NoLifes::Update() {
    GameState::Update();
    if (autoCloseIfLifeBorn && Lives() > oldLifes) {
        if (tryStartLevel == -1) {
            // Only a bought life restarts the level under the result screen; a life that came by
            // itself just closes the offer.
            if (States::root.IsPaused(&States::level_result) && life_buyed) {
                States::root.ChangeState(&States::level_result);
                States::level_result.OnRestartLevel();
                life_buyed = false;
                return;
            }
            PopState();
            return;
        }
        // With oldLifes 0 and tryStartLevel 12, the first count of 1 returns to the map paused
        // below and starts level 12. If the map is not paused in the stack, the offer stays open.
        if (States::root.IsPaused(&States::select_level)) {
            const int level = tryStartLevel;
            States::root.ChangeState(&States::select_level);
            States::select_level.TryStartLevel(level);
            tryStartLevel = -1;
            return;
        }
    }
    if (!gui.alive()) {
        PopState();
        return;
    }
    if (States::select_level.needReloadMap && !GameManager::netGame) States::select_level.ChangeToThis();
}

void State_NoLifes::OnResume() {
    GameState::OnResume();
    ShowPanels(true);
}

void State_NoLifes::OnExit() {
    GameState::OnExit();
    if (Gui_NoLifes* window = gui.get()) {
        window->OnButtonClick.Remove(buySubscription_);
        World::Destroy(window->gameObject());
    }
    gui.reset();
    Gui_BuyGold::dropPricePresented = false;
}

void State_NoLifes::OnReturn() {
    if (is_current()) PopState();
}

} // namespace bd
