#pragma once

#include "engine/core/Component.h"

namespace bd {

// A screen's gamepad navigation map: its named controls and their neighbours.
class JoyMap : public Component {
    BD_TYPE(JoyMap, Component)

public:
    // The map does not register itself when enabled: its owner registers it.
    bool offOnEnableRegister = false;
};

} // namespace bd
