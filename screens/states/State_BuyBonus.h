#pragma once

#include "engine/core/Ref.h"
#include "profile/BONUS.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/GameState.h"

namespace bd {

class Gui_SellBonus;

// The in-level bonus shop: sells bundles of one bonus kind, and the duel uses a bought one at once.
class State_BuyBonus final : public GameState {
public:
    State_BuyBonus() : GameState("BuyBonus") {}

    static constexpr const char* kTemplate = "Gui_SellBonus";

    // The kind the shop is asked to show.
    void ShowFor(BONUS bonus) { bonusType = bonus; }
    // Shows the shop for `bonus` over the current state; only the kind is kept while the state stack
    // is not running.
    void Show(BONUS bonus);
    // Buys `bonus` at the discount `dropProcent`; on success the shop closes and the duel uses it.
    void Buy(const ShopDB::Bundle& bonus, int dropProcent);
    void OnReturn();

    void OnEnter() override;
    void OnResume() override;
    void Update() override;
    void OnExit() override;

    Ref<Gui_SellBonus> gui;
    BONUS bonusType = BONUS::NONE;
    // Held of that kind when the shop opened.
    int oldBonusCount = 0;

private:
    bool closeOnUpdate_ = false;
};

} // namespace bd
