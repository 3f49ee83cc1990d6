#pragma once

#include "level/Rocket.h"

namespace bd {

// A launcher that stands in place and turns about z so that its up axis, along which it fires,
// points at targetCursorPos.
class RotateRocket final : public Rocket {
    BD_TYPE(RotateRocket, Rocket)

public:
    RotateRocket() = default;

    void UpdateTransform() override;
};

} // namespace bd
