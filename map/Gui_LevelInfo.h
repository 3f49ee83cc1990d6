#pragma once

#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The level-information window opened from the world map before a level starts.
class Gui_LevelInfo final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LevelInfo, Gui_WindowBase2)
};

} // namespace bd
