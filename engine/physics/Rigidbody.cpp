/*
 * Enters the body in the physics world when enabled, takes it out when disabled or destroyed, and
 * turns forces and torques into immediate velocity changes.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace bd {

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveBody(this);
}

void Rigidbody::AddForce(Vec3 force) {
    sleeping_ = false;
    // With a 0.02 s step, a force of 50 along x adds 1 unit per second.
    velocity += force * (Time::fixedDeltaTime / kMass);
    if (freezePositionZ) velocity.z = 0;
}

void Rigidbody::AddTorque(Vec3 torque) {
    sleeping_ = false;
    angularVelocity += torque.z * (Time::fixedDeltaTime / kMass);
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity = Vec3::Zero();
    angularVelocity = 0;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().RemoveBody(this);
}

} // namespace bd
