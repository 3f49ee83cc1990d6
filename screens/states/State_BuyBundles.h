#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The bundle and currency shop.
class State_BuyBundles final : public GameState {
public:
    State_BuyBundles() : GameState("BuyBundles") {}
};

} // namespace bd
