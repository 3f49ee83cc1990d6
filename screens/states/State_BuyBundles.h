#pragma once

#include "screens/states/GameState.h"

namespace bd {

// The bundle and currency shop.
class State_BuyBundles final : public GameState {
public:
    State_BuyBundles() : GameState("BuyBundles") {}

    // Records which goods to sell: crystal packs, or bonus bundles.
    void Show(bool buyCrystals_) { buyCrystals = buyCrystals_; }

    bool buyCrystals = false;
};

} // namespace bd
