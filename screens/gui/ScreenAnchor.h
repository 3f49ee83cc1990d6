#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/ANCHOR.h"

namespace bd {

class Camera;

// Places its object relative to a corner, an edge centre or the centre of the screen, once, when it
// starts: the object moves with the anchor point from a screen of baseWidth:baseHeight to the real one.
class ScreenAnchor final : public Component {
    BD_TYPE(ScreenAnchor, Component)

public:
    void Start() override;

    ANCHOR anchor = ANCHOR::LEFT_TOP;
    // Aspect the layout was made for.
    int baseWidth = 4;
    int baseHeight = 3;
    // The camera through which the object is placed; none takes the main camera.
    Ref<Camera> forceCamera;
};

} // namespace bd
