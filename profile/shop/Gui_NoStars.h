#pragma once

#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The locked-level offer, made from "Gui_NoStars": the stars collected and needed, and the pass for
// the level sold after the gold confirmation. Cancel closes it.
class Gui_NoStars final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_NoStars, Gui_BaseInfoWindow)

public:
    // Asks for the pass's price, then buys it through the locked-level state.
    void OnBuyLevelPass();

    // Set by the state before the first frame.
    int data_price = 0;
    int data_drop_procent = 0;
    int data_curStars = 0;
    int data_needStars = 0;
    int data_levelNum = 0;
};

} // namespace bd
