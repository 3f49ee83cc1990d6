/*
 * Builds the small objects the physics tests are made of: lone sphere and box colliders, and balls
 * with a body. Each helper creates a named object in the world, sets it up and returns the
 * component a test is most likely to need. The world keeps the objects, so the pointers are good
 * only until the object is destroyed or the world reset.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>

namespace bd::test {

// Scene pieces for physics tests: objects with one collider each.
inline SphereCollider* MakeSphere(const std::string& name, Vec3 at, float radius, int layer = 0,
                                  bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return c;
}

inline BoxCollider* MakeBox(const std::string& name, Vec3 at, Vec3 size, float zDegrees = 0, int layer = 0,
                            bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(at);
    go->transform().SetRotation(Quat::Euler(0, 0, zDegrees));
    auto* c = go->AddComponent<BoxCollider>();
    // Full edge lengths, not halves: size 1 reaches 0.5 to each side of the centre.
    c->SetSize(size);
    c->SetTrigger(trigger);
    return c;
}

// A moving ball: a root with a body and a sphere collider on a child, as the game's balls are built.
inline Rigidbody* MakeBall(const std::string& name, Vec3 at, float radius, Vec3 velocity, int layer = 0,
                           bool gravity = false) {
    GameObject* root = GameObject::Create(name);
    root->layer = layer;
    root->transform().SetPosition(at);
    // The child gets no position of its own, so the sphere is centred on the root and moves with
    // it.
    GameObject* shape = GameObject::Create(name + "/shape", &root->transform());
    shape->layer = layer;
    shape->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* body = root->AddComponent<Rigidbody>();
    body->velocity = velocity;
    body->useGravity = gravity;
    // Keeps the ball in the plane z = 0 in which the tests work out their distances.
    body->freezePositionZ = true;
    return body;
}

} // namespace bd::test
