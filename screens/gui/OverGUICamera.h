#pragma once

#include "engine/core/Component.h"

namespace bd {

// On the camera that draws 3D cursors and icons above the GUI; the gamepad manager switches its object
// on and off.
class OverGUICamera final : public Component {
    BD_TYPE(OverGUICamera, Component)
};

} // namespace bd
