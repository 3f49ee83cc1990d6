#pragma once

#include "screens/states/GameState.h"

namespace bd {

// A discount offer.
class State_DiscountDialog final : public GameState {
public:
    State_DiscountDialog() : GameState("DiscountDialog") {}
};

} // namespace bd
