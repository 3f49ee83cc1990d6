#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

class Routine;

// A one-way glide: ten frames after it starts the object moves along the spherical interpolation from
// where it stood toward `ToPos`, `speed` of the way per second, and stops once the way is done.
class MoveMainMenuObject final : public Component {
    BD_TYPE(MoveMainMenuObject, Component)
public:
    Vec3 ToPos;
    float speed = 1;
    Vec3 startPos;
    float path = 0;

    void Start() override;
    // The spherical interpolation of two points as directions from the origin, lengths lerped.
    static Vec3 Slerp(Vec3 a, Vec3 b, float t);

private:
    Routine Glide();
};

} // namespace bd
