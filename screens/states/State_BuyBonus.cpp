/*
 * Sells bundles of one bonus kind over the running level. Show stores the kind and pushes the
 * state, and OnEnter passes the kind to the window and notes how many the player holds. The shop
 * then closes by a purchase in Buy, by OnReturn, or by itself when the player comes back from
 * another state holding more than at the start.
 */
#include "screens/states/State_BuyBonus.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_SellBonus.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

int Held(BONUS bonus) {
    const Profile* p = Profile::current.get();
    return p ? p->GetBonuses(static_cast<int>(bonus)) : 0;
}

// The analytics type of a bundle's first bonus; empty for a kind that is not reported.
std::string TypeText(const ShopDB::Bundle& bundle) {
    // Only the first bonus decides the type, so a bundle of a shield and a heal is reported as
    // "Type=shield".
    if (bundle.bonuses.empty()) return {};
    switch (bundle.bonuses.front().bonus) {
    case BONUS::ADD_STEP:
        return "Type=addshot";
    case BONUS::ATTACK:
        return "Type=damage";
    case BONUS::SHIELD:
        return "Type=shield";
    case BONUS::REFLECT:
        return "Type=reflect";
    case BONUS::LIFE:
        return "Type=heal";
    case BONUS::SELECT_BALL:
        return "Type=choosecolor";
    default:
        return {};
    }
}

} // namespace

void State_BuyBonus::Show(BONUS bonus) {
    // The kind is stored before the push because OnEnter reads it.
    ShowFor(bonus);
    if (States::root.IsEmpty() || States::root.IsInStack(this)) return;
    States::root.PushState(this);
}

void State_BuyBonus::OnEnter() {
    GameState::OnEnter();
    GameObject* go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_SellBonus>(go ? go->GetComponent<Gui_SellBonus>() : nullptr);
    if (Gui_SellBonus* window = gui.get()) window->data_bonusType = bonusType;
    oldBonusCount = Held(bonusType);
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, false);
}

void State_BuyBonus::OnResume() {
    GameState::OnResume();
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, false);
    // Back from the currency shop with more of the kind than before: nothing left to sell. The state
    // leaves in its next frame (no change starts inside a change).
    closeOnUpdate_ = Held(bonusType) > oldBonusCount;
}

void State_BuyBonus::Update() {
    GameState::Update();
    if (closeOnUpdate_) PopState();
}

void State_BuyBonus::Buy(const ShopDB::Bundle& bonus, int dropProcent) {
    GameManager* gm = GameManager::instance.get();
    const Profile* p = Profile::current.get();
    if (!gm || !p) return;
    // Read before the purchase, which may change the gold; the report needs the earlier amount.
    const int goldBefore = p->goldMoney;
    if (!gm->TryBuyBundle(bonus, "bonus", dropProcent)) return;
    const std::string type = TypeText(bonus);
    // Without a level or a reportable type only the report is skipped; the purchase still counts.
    if (const KobkobLevel* level = KobkobLevel::instance.get(); level && !type.empty())
        AnalyticManager::Analytics("Buy_Bonus_Ingame" + Profile::GetSplitGroup(),
                                   type +
                                       ",Level=" + AnalyticManager::LevelText(level->level_state.level_num) +
                                       ",Skidka=" + std::to_string(dropProcent) +
                                       ",Gold=" + AnalyticManager::RoundedGold(goldBefore));
    // Copied before the pop, and passed to the duel after it, when the shop has already been left.
    const BONUS kind = bonusType;
    if (is_current()) PopState();
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->OnSelectBonus(kind);
}

void State_BuyBonus::OnExit() {
    GameState::OnExit();
    // The state object is reused, so a request left set would close the next shop in its first
    // frame.
    closeOnUpdate_ = false;
    if (Gui_SellBonus* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
    BaseLevel::UpdateGameButtons();
}

void State_BuyBonus::OnReturn() {
    if (is_current()) PopState();
}

} // namespace bd
