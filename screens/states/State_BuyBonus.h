#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The bonus shop.
class State_BuyBonus final : public GameState {
public:
    State_BuyBonus() : GameState("BuyBonus") {}
};

} // namespace bd
