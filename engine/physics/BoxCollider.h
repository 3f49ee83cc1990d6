#pragma once

#include "engine/physics/Collider.h"

namespace bd {

// A box about `center`, turned and scaled with the object.
class BoxCollider final : public Collider {
    BD_TYPE(BoxCollider, Collider)
public:
    Vec3 size() const { return size_; }
    // Full edge lengths in the object's local units; negative values count as 0.
    void SetSize(Vec3 s);

protected:
    WorldShape ShapeFor(const Mat4& localToWorld) const override;

private:
    Vec3 size_{1, 1, 1};
};

} // namespace bd
