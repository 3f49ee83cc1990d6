#pragma once

#include "engine/core/Component.h"

namespace bd {

// Turns a ball sprite through its rolling frames.
class RollingBall final : public Component {
    BD_TYPE(RollingBall, Component)
public:
    int type = 0;
    float framesPerSecond = 12;
    void Update() override;

private:
    float phase_ = 0;
};

} // namespace bd
