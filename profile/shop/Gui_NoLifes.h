#pragma once

#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The no-lives offer, made from "Gui_NoLifes", "Gui_RestoreFullLifes", "Gui_NetNoLifes" or
// "Gui_NetRestoreFullLifes": it tells that lives are out (or offers a refill) and sells the full
// lives after the gold confirmation. Cancel closes it.
class Gui_NoLifes final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_NoLifes, Gui_BaseInfoWindow)

public:
    // The purchase of the full lives, asked for first; in a network or multiplayer game the window
    // closes after it.
    void OnBuy();

    // Prices and discounts, set by the state before the first frame.
    int data_priceRestoreFullLifes = 0;
    int data_priceDropRestoreFullLifes = 0;
    int data_priceExtendLifes = 0;
    int data_priceDropExtendLifes = 0;
};

} // namespace bd
