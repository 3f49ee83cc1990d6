/*
 * Turns the object toward the mouse: while the button is held, Update passes the point under the
 * cursor to TargetTo, which replaces any running turn with a new one from the current heading.
 */
#include "level/TweenNavedenie.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace bd {

void TweenNavedenie::Update() {
    if (Input::GetMouseButton(0))
        if (const Camera* cam = Camera::main()) {
            const Vec3 mouse = Input::mousePosition();
            TargetTo(cam->ScreenToWorldPoint(Vec3{mouse.x, mouse.y, 0}));
        }
    isTargeting = Tweens::IsTweening(&transform());
}

void TweenNavedenie::TargetTo(Vec3 pos) {
    const Vec3 p = transform().position();
    const float heading = -std::atan2(pos.z - p.z, pos.x - p.x) * kRad2Deg;
    const Vec3 fwd = transform().forward();
    // Wrapped into -180 to 180 so the turn takes the short way: 270 becomes -90, which at
    // rotateSpeed 100 takes 0.9 seconds.
    float d = math::Repeat(heading - std::atan2(fwd.x, fwd.z) * kRad2Deg, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (std::fabs(d) < 1e-4f || rotateSpeed <= 0) return;
    Tweens::Kill(&transform());
    Tweens::RotateTo(transform(), Quat::Euler(0, heading, 0), std::fabs(d / rotateSpeed))
        ->SetEase(Ease::OutSine);
}

} // namespace bd
