#pragma once

#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The launcher shop window.
class Gui_RocketShop final : public Gui_WindowBase2 {
    BD_TYPE(Gui_RocketShop, Gui_WindowBase2)
};

} // namespace bd
