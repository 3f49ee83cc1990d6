#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// A simple moving body: the physics step moves its object by `velocity` (no rotation, no solver).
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

    // A force applied over one fixed step: velocity += force * fixedDeltaTime / kMass (0.02 s by default).
    void AddForce(Vec3 force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool registered_ = false;
};

} // namespace bd
