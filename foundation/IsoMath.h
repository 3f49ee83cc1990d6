#pragma once

#include "engine/core/Math.h"

namespace bd {

// Plane geometry of the isometric views.
class IsoMath final {
public:
    IsoMath() = delete;

    // False exactly when `point` lies inside the upward cone at `apex` whose half-angle from the
    // vertical is `angle` (radians); the apex itself is visible.
    static bool IsPointVisible(Vec2 point, Vec2 apex, float angle);
    // Logs a self-check of IsPointVisible with the expected and actual answers.
    static void TestIsPointVisible();
};

} // namespace bd
