/*
 * Checks how bodies move in the fixed-step simulation: forces, gravity, a frozen z axis, contact
 * with colliders, and bodies added or destroyed between steps. Tests build a small scene, advance
 * it with Step and compare positions with values worked out by hand. Those values hold only while
 * one frame of 0.02 seconds runs exactly one fixed step. Which layers collide is static state, so
 * the fixture restores the defaults before and after each test.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

using test::MakeBall;
using test::MakeBox;
using test::MakeSphere;

class RigidbodyTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsLayers::ResetToDefaults(); }
    void TearDown() override { PhysicsLayers::ResetToDefaults(); }
    // One frame of exactly one fixed step.
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Engine::StepFrame(0.02f);
    }
};

TEST_F(RigidbodyTest, ConstantsOfTheStep) {
    // The numbers in the other tests rest on these constants: with mass 1 and a step of 0.02, a
    // force of 100 adds 100 * 0.02 / 1 = 2 units per second.
    EXPECT_EQ(Rigidbody::kMass, 1.0f);
    EXPECT_EQ(Physics::kGravity, Vec3(0, -9.81f, 0));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(RigidbodyTest, AForceChangesVelocityByForceTimesOneFixedStep) {
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, 0.27f, {});
    struct Case {
        Vec3 force;
        Vec3 velocity;
    };
    // The throw range of the tunables: 100 to 240 gives 2 to 4.8 units per second.
    const Case cases[] = {
        {{100, 0, 0}, {2, 0, 0}}, {{-240, 240, 0}, {-4.8f, 4.8f, 0}}, {{50, 120, 0}, {1, 2.4f, 0}}};
    for (const Case& c : cases) {
        // AddForce adds to the velocity at once, without a step, so the cases would pile up if it
        // were not cleared.
        body->velocity = {};
        body->AddForce(c.force);
        EXPECT_NEAR(body->velocity.x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(body->velocity.y, c.velocity.y, 1e-5f);
    }
    body->velocity = {};
    body->AddForce({0, 0, 100}); // z is frozen
    EXPECT_EQ(body->velocity.z, 0.0f);
}

TEST_F(RigidbodyTest, ThrowFollowsGravityStepByStep) {
    Rigidbody* body = MakeBall("coin", {0, 0, 0}, 0.27f, {}, 0, true);
    body->AddForce({100, 240, 0}); // (2, 4.8) units per second
    const float dt = 0.02f, g = -9.81f;
    // The first step tells the order apart: velocity first gives (4.8 - 0.1962) * 0.02 = 0.0921,
    // position first would give 0.096. After 60 steps the height is 5.76 - 7.18 = -1.42.
    for (int n = 1; n <= 60; ++n) {
        Step();
        // Velocity first, then position: y_n = v0 dt n + g dt^2 n (n + 1) / 2.
        float y = 4.8f * dt * n + g * dt * dt * n * (n + 1) * 0.5f;
        ASSERT_NEAR(body->transform().position().y, y, 1e-4f) << "step " << n;
        ASSERT_NEAR(body->transform().position().x, 2.0f * dt * n, 1e-4f) << "step " << n;
        ASSERT_NEAR(body->velocity.y, 4.8f + g * dt * n, 1e-4f) << "step " << n;
    }
    // The apex was near 4.8^2 / (2 * 9.81) = 1.17 units up; after 1.2 s the coin is well below its start.
    EXPECT_LT(body->transform().position().y, -1.0f);
    EXPECT_EQ(body->transform().position().z, 0.0f);
}

TEST_F(RigidbodyTest, WithoutGravityMovesInAStraightLineAndKeepsZWhenFrozen) {
    Rigidbody* body = MakeBall("ball", {0, 0, 2}, 0.27f, {20, -10, 5});
    // Ten steps are 0.2 seconds, so x moves 20 * 0.2 = 4 and y -2. Without the freeze, z would
    // have moved by 1.
    Step(10);
    Vec3 p = body->transform().position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.y, -2.0f, 1e-4f);
    EXPECT_EQ(p.z, 2.0f);
    body->freezePositionZ = false;
    body->velocity = {0, 0, 5};
    Step(10);
    EXPECT_NEAR(body->transform().position().z, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, BodiesAddedAndRemovedAtRunTime) {
    GameObject* go = GameObject::Create("ball");
    go->AddComponent<SphereCollider>()->SetRadius(0.27f);
    // A collider without a body stays where it is.
    Step();
    EXPECT_EQ(go->transform().position(), Vec3(0, 0, 0));
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {10, 0, 0};
    Step(5);
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
    // The object and its collider live on without the body, and the position stays at the 1 unit
    // reached in 5 * 0.02 * 10.
    World::Destroy(body);
    Step(5);
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
    EXPECT_EQ(go->GetComponent<Rigidbody>(), nullptr);
    // The new body does not take over useGravity = false from the destroyed one.
    go->AddComponent<Rigidbody>()->velocity = {0, 0, 0};
    Step(5);
    EXPECT_LT(go->transform().position().y, 0.0f); // the new body falls
}

TEST_F(RigidbodyTest, StopsWhereItFirstTouchesASolidColliderItCollidesWith) {
    struct Case {
        const char* name;
        bool layersTouch;
        bool trigger;
        float endX; // after 10 steps at 20 units/s
    };
    const Case cases[] = {
        {"solid on a touching layer", true, false, 2.0f - 0.25f - 0.27f},
        {"layers that do not touch", false, false, 4.0f},
        {"trigger", true, true, 4.0f},
    };
    for (const Case& c : cases) {
        // Clears the wall and ball of the previous case, which would otherwise stand in the way of
        // this one.
        World::Reset();
        PhysicsLayers::ResetToDefaults();
        PhysicsLayers::SetCollision(0, 1, c.layersTouch);
        MakeSphere("wall", {2, 0, 0}, 0.25f, 1, c.trigger);
        Rigidbody* body = MakeBall("ball", {0, 0, 0}, 0.27f, {20, 0, 0});
        Step(10);
        // The ball stops when the centres are 0.25 + 0.27 apart, at x 1.48. Unhindered it covers
        // 20 * 0.2 = 4 and ends beyond the wall.
        EXPECT_NEAR(body->transform().position().x, c.endX, 1e-4f) << c.name;
        EXPECT_NEAR(body->velocity.x, 20.0f, 1e-5f) << c.name << ": no solver, the velocity stays";
    }
}

TEST_F(RigidbodyTest, FastBodyDoesNotTunnelThroughAThinWall) {
    // The wall spans x 0.95 to 1.05, while the first step alone would carry the ball to x 3, so
    // comparing end positions would miss it.
    MakeBox("thin wall", {1, 0, 0}, {0.1f, 4, 1});
    Rigidbody* body = MakeBall("bullet", {0, 0, 0}, 0.1f, {150, 0, 0}); // 3 units per step
    // The steps after the contact show that the ball does not slip through from a touching start
    // either.
    Step(3);
    EXPECT_NEAR(body->transform().position().x, 1 - 0.05f - 0.1f, 1e-4f);
}

TEST_F(RigidbodyTest, MovesAwayFromASolidItStartsInside) {
    // The centres are 0.3 apart and the radii add up to 0.52, so the two overlap from the start.
    // The overlap must not hold a body whose velocity leads out of it: 5 steps at -10 give the
    // full -1.
    MakeSphere("wall", {0.3f, 0, 0}, 0.25f);
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, 0.27f, {-10, 0, 0});
    Step(5);
    EXPECT_NEAR(body->transform().position().x, -1.0f, 1e-4f);
}

} // namespace
} // namespace bd
