#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Collider;

// A turret that turns about the vertical axis toward the ground point under the mouse, at most
// `rotateSpeed` degrees per second.
class Navedenie final : public Component {
    BD_TYPE(Navedenie, Component)

public:
    Navedenie() = default;

    void Update() override;
    // One step toward heading `target` (degrees) of at most `maxStep` degrees.
    void TurnToward(float target, float maxStep);

    Ref<Collider> ground;
    float rotateSpeed = 100;
    float angle = 0;
};

} // namespace bd
