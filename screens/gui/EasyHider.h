#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace bd {

// Slides its object out of view and back by a fixed offset with a tween on game time. The owner calls
// SetHide only when the visibility really changes, so the object comes back exactly to its place.
class EasyHider final : public Component {
    BD_TYPE(EasyHider, Component)

public:
    // True moves the object by +hideOffset, false by -hideOffset, from where it stands; a move still
    // running is completed first.
    void SetHide(bool flag);

    Vec3 hideOffset{};
    Ease hideEasy = Ease::OutQuad;
    float timeToHide = 1;
};

} // namespace bd
