#pragma once

#include "profile/BONUS.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The in-level bonus shop, made from "Gui_SellBonus": the kind on sale. Cancel closes it.
class Gui_SellBonus final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_SellBonus, Gui_BaseInfoWindow)

public:
    // The kind on sale, set by the state before the first frame.
    BONUS data_bonusType = BONUS::NONE;

    // Leaves the shop through its state.
    void OnEscape() override;
};

} // namespace bd
