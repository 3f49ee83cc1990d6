#pragma once

#include "engine/core/Component.h"

namespace bd {

// A decoration that turns about its z axis and fades its sprite in and out.
class RotatorAlpha final : public Component {
    BD_TYPE(RotatorAlpha, Component)

public:
    RotatorAlpha() = default;

    // Radians per second.
    float rotateSpeed = 1;
    float minAlpha = 0;
    // Seconds of one fade from minAlpha to the sprite's own alpha.
    float animAlphaPeriod = 1;

    void Start() override;
    void Update() override;
};

} // namespace bd
