/*
 * Pushes and spins a leaf when a collider enters its trigger, then puts its body to sleep once it
 * has slowed down. OnTriggerEnter sets markToStop_, and Update watches the speed only while that
 * mark is set.
 */
#include "level/SurfaceLeaf.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"

namespace bd {

namespace {

// Where the entering body is heading: its velocity, else the way its object faces in the plane.
Vec3 HeadingOf(const Collider& other) {
    const Rigidbody* body = other.attachedRigidbody();
    const Vec3 v = body ? body->velocity : Vec3::Zero();
    const float len = v.Length();
    // Dividing by a length near zero would give no usable direction.
    if (len > 1e-5f) return v / len;
    return other.transform().right();
}

} // namespace

void SurfaceLeaf::Start() {
    // Squared once so that Update can compare squared speeds without a root: 0.5 becomes 0.25. A
    // second run would square it again.
    sleepVelocity *= sleepVelocity;
}

void SurfaceLeaf::OnTriggerEnter(Collider& other) {
    Rigidbody* body = GetComponent<Rigidbody>();
    // Leaves lying over each other do not push each other.
    if (!body || other.GetComponent<SurfaceLeaf>() || other.gameObject()->GetComponentInParent<SurfaceLeaf>())
        return;
    const float f = reactionForce;
    if (f != 0) {
        const Vec3 d = HeadingOf(other);
        // With a force of 2 and a heading along x, the push is 18 to 22 on x and -2 to 2 on y and
        // z.
        body->AddForce(Vec3{f * d.x * 10 + Random::Range(-f, f), f * d.y * 10 + Random::Range(-f, f),
                            f * d.z * 10 + Random::Range(-f, f)});
    }
    if (allowRotate) body->AddTorque(Vec3{0, 0, 5 * Random::Range(-f, f)});
    markToStop_ = true;
}

void SurfaceLeaf::Update() {
    if (!markToStop_) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    const float speed2 = body->velocity.x * body->velocity.x + body->velocity.y * body->velocity.y +
                         body->velocity.z * body->velocity.z;
    // A speed of exactly zero keeps the mark, as the velocity may not yet show the force just
    // added.
    if (speed2 > 0 && speed2 < sleepVelocity) {
        body->Sleep();
        markToStop_ = false;
    }
}

} // namespace bd
