#include "level/Navedenie.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <cmath>

namespace bd {

namespace {

// Signed shortest turn from `from` to `to`, in degrees (-180, 180].
float DeltaAngle(float from, float to) {
    float d = math::Repeat(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

} // namespace

void Navedenie::Update() {
    const Collider* g = ground.get();
    const Camera* cam = Camera::main();
    if (!g || !cam) return;
    const Vec3 mouse = Input::mousePosition();
    const Ray ray{cam->ScreenToWorldPoint(Vec3{mouse.x, mouse.y, 0}), cam->transform().forward()};
    const auto hit = g->Raycast(ray, 100);
    if (!hit) return;
    const Vec3 p = transform().position();
    const float heading = -std::atan2(hit->point.z - p.z, hit->point.x - p.x) * kRad2Deg;
    TurnToward(heading, rotateSpeed * Time::deltaTime);
}

void Navedenie::TurnToward(float target, float maxStep) {
    // The turret only turns about y: its heading is where its forward axis points in x-z.
    const Vec3 fwd = transform().forward();
    const float y = std::atan2(fwd.x, fwd.z) * kRad2Deg;
    const float d = DeltaAngle(y, target);
    const float turned = std::fabs(d) <= maxStep ? target : y + (d > 0 ? maxStep : -maxStep);
    transform().SetEulerAngles(Vec3{0, turned, 0});
    angle = -turned;
}

} // namespace bd
