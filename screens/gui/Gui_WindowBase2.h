#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace bd {

// Base of the game's windows.
class Gui_WindowBase2 : public Component {
    BD_TYPE(Gui_WindowBase2, Component)

public:
    // Number of windows sliding in; navigation maps are not ready while it is not 0.
    static inline int32_t globalSlideInProgress = 0;
};

} // namespace bd
