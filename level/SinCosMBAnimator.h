#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/Utils.h"

namespace bd {

// Moves its object about its starting place along the sine-cosine figure of `sinCos`.
class SinCosMBAnimator final : public Component {
    BD_TYPE(SinCosMBAnimator, Component)
public:
    Utils::SinCosAnimator sinCos;
    // Unscaled frame time instead of the level time step.
    bool useRealTimeDT = false;

    void Start() override;
    void Update() override;

private:
    Vec3 start_;
};

} // namespace bd
