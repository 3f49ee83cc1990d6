#include "level/RotateRocket.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace bd {

void RotateRocket::UpdateTransform() {
    Transform& t = transform();
    Vec3 dir = targetCursorPos - t.position();
    if (const Transform* parent = t.parent()) dir = parent->InverseTransformDirection(dir);
    dir.z = 0;
    if (dir.SqrLength() < 1e-10f) return;
    // Up is (0, 1): the angle about z that turns it onto the direction.
    const float angle = std::atan2(dir.y, dir.x) * kRad2Deg - 90.0f;
    t.SetLocalEulerAngles(Vec3{0, 0, angle});
}

} // namespace bd
