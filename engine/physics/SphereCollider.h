#pragma once

#include "engine/physics/Collider.h"

namespace bd {

// A sphere about `center`; its radius grows with the largest axis of the object's world scale.
class SphereCollider final : public Collider {
    BD_TYPE(SphereCollider, Collider)
public:
    float radius() const { return radius_; }
    // Radius in the object's local units; negative values count as 0.
    void SetRadius(float r);

protected:
    WorldShape ShapeFor(const Mat4& localToWorld) const override;

private:
    float radius_ = 0.5f;
};

} // namespace bd
