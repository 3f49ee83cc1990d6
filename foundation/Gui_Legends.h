#pragma once

#include "engine/core/Component.h"

namespace bd {

// The gamepad legend in the bottom right corner of a screen.
class Gui_Legends final : public Component {
    BD_TYPE(Gui_Legends, Component)

public:
    // Whether the legend is drawn; every window's drawing pass sets it.
    static inline bool show = false;
};

} // namespace bd
