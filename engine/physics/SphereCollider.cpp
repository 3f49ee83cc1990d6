/*
 * Turns the sphere's local centre and radius into a world-space shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace bd {

void SphereCollider::SetRadius(float r) {
    radius_ = std::max(r, 0.0f);
    ShapeChanged();
}

WorldShape SphereCollider::ShapeFor(const Mat4& m) const {
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = m.MultiplyPoint(center());
    // The longest matrix column sets the scale: lengths 1, 3 and 2 turn radius 0.5 into 1.5.
    float scale = 0;
    for (int col = 0; col < 3; ++col)
        scale = std::max(scale, Vec3(m.at(0, col), m.at(1, col), m.at(2, col)).Length());
    s.radius = radius_ * scale;
    return s;
}

} // namespace bd
