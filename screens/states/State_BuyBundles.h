#pragma once

#include "engine/core/Ref.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/GameState.h"

namespace bd {

class Gui_SellBundles;

// The bundles shop, or the crystal shop of the upgrades screen, which it returns to.
class State_BuyBundles final : public GameState {
public:
    State_BuyBundles() : GameState("BuyBundles") {}

    static constexpr const char* kTemplate = "Gui_SellBundles";

    // Opens the shop of crystal packs (buyCrystals) or of bonus bundles. With the map on the stack
    // the states above it leave first; without it (the upgrades screen inside a level) the shop is
    // pushed over the current state.
    static void Show(bool buyCrystals);
    // Buys `bundle` for gold; false when it was not bought.
    bool BuyBundle(const ShopDB::Bundle& bundle);
    // Closes the shop; the crystal shop then goes back to the upgrades screen.
    void OnReturn();

    void OnEnter() override;
    void OnExit() override;

    Ref<Gui_SellBundles> gui;
    bool buyCrystals = false;

private:
    // The shop leaves by its own return with the map under it.
    bool returning_ = false;
    bool pushed_ = false;
};

} // namespace bd
