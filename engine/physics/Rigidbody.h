#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// A simple moving body: the physics step moves its object by `velocity` and turns it about z by
// `angularVelocity` (no solver).
// Its colliders and those of its children sweep ahead: a sphere stops where it would first touch a
// solid collider it collides with, and keeps its velocity. Bodies can be added and removed at any time.
class Rigidbody final : public Component {
    BD_TYPE(Rigidbody, Component)
public:
    // Every body weighs one unit of mass.
    static constexpr float kMass = 1.0f;

    ~Rigidbody() override;

    Vec3 velocity;                // units per second
    bool useGravity = true;       // adds Physics::kGravity every step
    bool freezePositionZ = false; // never moves along z (and its z velocity is kept at 0)

    // Radians per second about z.
    float angularVelocity = 0;
    // Slowing per second: each step divides the velocity by 1 + drag * dt (angularDrag: the turn).
    float drag = 0;
    float angularDrag = 0.05f;

    // A force applied over one fixed step: velocity += force * fixedDeltaTime / kMass (0.02 s by default).
    // Wakes the body.
    void AddForce(Vec3 force);
    // A torque over one fixed step; only its z part turns the body (a unit moment of inertia). Wakes it.
    void AddTorque(Vec3 torque);
    // A sleeping body stands still (its velocities zeroed) until a force, a torque or WakeUp.
    void Sleep();
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool registered_ = false;
    bool sleeping_ = false;
};

} // namespace bd
