#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// A turret that, while the primary mouse button is held, turns about the vertical axis toward the
// world point under the mouse with an eased tween.
class TweenNavedenie final : public Component {
    BD_TYPE(TweenNavedenie, Component)

public:
    TweenNavedenie() = default;

    void Update() override;
    // Starts a turn toward `pos` taking |difference| / rotateSpeed seconds; none when already there.
    void TargetTo(Vec3 pos);

    bool isTargeting = false;
    float rotateSpeed = 100;
};

} // namespace bd
