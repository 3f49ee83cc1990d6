#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

std::vector<std::string> g_heard;

// A component hears the reports of the colliders on its object (and on its body's children).
class Ear : public Component {
    BD_TYPE(Ear, Component)
public:
    void OnCollisionEnter(const Collision& c) override {
        g_heard.push_back(gameObject()->name + " hit " + c.collider->gameObject()->name);
    }
    void OnTriggerEnter(Collider& other) override {
        g_heard.push_back(gameObject()->name + " entered by " + other.gameObject()->name);
    }
};

TEST(HelloPhysics, AShotBallHitsAChainBall) {
    PhysicsLayers::ResetToDefaults();
    g_heard.clear();
    // Two layers that touch each other but not themselves.
    PhysicsLayers::Define(1, "Shots");
    PhysicsLayers::Define(2, "Chain");
    PhysicsLayers::SetAllCollisions(false);
    PhysicsLayers::SetCollision(1, 2, true);

    // A chain ball: a solid sphere with no body; it only stands in the way.
    GameObject* chain = GameObject::Create("chain");
    chain->layer = 2;
    chain->transform().SetPosition({0, 3, 0});
    chain->AddComponent<SphereCollider>()->SetRadius(0.27f);
    chain->AddComponent<Ear>();

    // A fired ball: a body with a velocity and a sphere; the step moves it and stops it at the chain.
    GameObject* shot = GameObject::Create("shot");
    shot->layer = 1;
    shot->AddComponent<SphereCollider>()->SetRadius(0.27f);
    auto* body = shot->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->freezePositionZ = true;
    body->velocity = {0, 20, 0};
    shot->AddComponent<Ear>();

    // The aim: a sphere cast on the chain layer says where the shot will land.
    auto aim = Physics::SphereCast({0, 0, 0}, 0.27f, {0, 1, 0}, 100, PhysicsLayers::MaskOf(2));
    ASSERT_TRUE(aim);
    EXPECT_NEAR(aim->distance, 3 - 0.54f, 1e-4f);

    // Fixed steps of 0.02 s: 0.4 units each; the contact is reported once, to both objects.
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"chain hit shot", "shot hit chain"}));
    EXPECT_NEAR(shot->transform().position().y, aim->distance, 1e-4f);
    PhysicsLayers::ResetToDefaults();
}

} // namespace
} // namespace bd
