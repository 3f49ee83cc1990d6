#pragma once

#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The bundles shop, made from "Gui_SellBundles": bonus bundles, or crystal packs with sellCrystals.
// Cancel closes it.
class Gui_SellBundles final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_SellBundles, Gui_BaseInfoWindow)

public:
    // Set by the state before the first frame.
    bool sellCrystals = false;

    // Leaves the shop through its state.
    void OnEscape() override;
};

} // namespace bd
