#pragma once

#include "engine/core/Math.h"

namespace bd {

// Anything that behaves as one spline: a single road piece or a whole route.
class SplineProxy {
public:
    virtual ~SplineProxy() = default;

    // Builds whatever splines are still missing.
    virtual void ValidateSpline() = 0;
    // Position and heading (radians) at `distance` along the road.
    virtual Vec3 GetDistancePos(float distance, float& heading) const = 0;
    virtual float GetLength() const = 0;
    // Position of the road's (first) piece object.
    virtual Vec3 GetPosition() const = 0;
};

} // namespace bd
