/*
 * Start stores the starting point and launches a routine that, after its wait, places the object
 * through Slerp once per frame.
 */
#include "level/MoveMainMenuObject.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace bd {

Vec3 MoveMainMenuObject::Slerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.Length(), lb = b.Length();
    // A point at the origin has no direction, so the blend is a straight line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const Vec3 na = a / la, nb = b / lb;
    const float dot = std::clamp(na.x * nb.x + na.y * nb.y + na.z * nb.z, -1.0f, 1.0f);
    const float angle = std::acos(dot);
    const float length = la + (lb - la) * t;
    if (angle < 1e-5f) return na * length;
    const float s = std::sin(angle);
    // Opposite directions have no one arc between them.
    if (s < 1e-5f) return a + (b - a) * t;
    // From (1,0,0) to (0,2,0) at t = 0.5 the angle is 90 degrees and the length 1.5, giving about
    // (1.06, 1.06, 0).
    const Vec3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    return dir * length;
}

void MoveMainMenuObject::Start() {
    startPos = transform().position();
    path = 0;
    StartRoutine(Glide());
}

Routine MoveMainMenuObject::Glide() {
    for (int i = 0; i < 10; ++i)
        co_await NextFrame{};
    while (path < 1) {
        transform().SetPosition(Slerp(startPos, ToPos, path));
        path += Time::deltaTime * speed;
        co_await NextFrame{};
    }
}

} // namespace bd
