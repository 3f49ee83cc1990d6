/*
 * Turns the local size and centre into the oriented world box used by the collision tests.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

namespace bd {

void BoxCollider::SetSize(Vec3 s) {
    size_ = {std::max(s.x, 0.0f), std::max(s.y, 0.0f), std::max(s.z, 0.0f)};
    ShapeChanged();
}

WorldShape BoxCollider::ShapeFor(const Mat4& m) const {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = m.MultiplyPoint(center());
    const float half[3] = {size_.x * 0.5f, size_.y * 0.5f, size_.z * 0.5f};
    float h[3];
    // Each column is a local axis in world space: its direction becomes the box axis and its
    // length scales the half edge. A size of 2 under a scale of 3 gives 1 * 3 = 3.
    for (int col = 0; col < 3; ++col) {
        Vec3 axis{m.at(0, col), m.at(1, col), m.at(2, col)};
        float len = axis.Length();
        h[col] = half[col] * len;
        if (len > 1e-8f) s.axes[col] = axis / len;
    }
    // A zero scale leaves an axis at its default; keep the axes orthonormal in that case.
    if (Vec3::Dot(s.axes[0], s.axes[1]) != 0 || Vec3::Dot(s.axes[0], s.axes[2]) != 0) {
        s.axes[2] = Vec3::Cross(s.axes[0], s.axes[1]).Normalized();
        s.axes[1] = Vec3::Cross(s.axes[2], s.axes[0]).Normalized();
    }
    s.half = {h[0], h[1], h[2]};
    return s;
}

} // namespace bd
