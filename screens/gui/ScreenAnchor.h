#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Camera;

// Places its object relative to a corner, an edge centre or the centre of the screen.
class ScreenAnchor final : public Component {
    BD_TYPE(ScreenAnchor, Component)

public:
    // The camera through which the object is placed; none takes the main camera.
    Ref<Camera> forceCamera;
};

} // namespace bd
