#pragma once

#include "profile/BONUS.h"
#include "screens/states/GameState.h"

namespace bd {

// The bonus shop.
class State_BuyBonus final : public GameState {
public:
    State_BuyBonus() : GameState("BuyBonus") {}

    // The kind the shop is asked to show.
    void ShowFor(BONUS bonus) { bonusType = bonus; }
    BONUS bonusType = BONUS::NONE;
};

} // namespace bd
