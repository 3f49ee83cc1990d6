/*
 * Checks the physics layers of the game's balls, first as data (names, indices, masks and the
 * table of colliding pairs), then in two small scenes that are run frame by frame. The scene tests
 * place spheres with Ball, step the engine by 0.02 s and compare the lines that Ear components
 * append to g_heard. The fixture registers the layers and empties that shared list before each
 * test, so a test that uses either has to build on it.
 */
#include "road/Layer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// Lines are kept in the order the callbacks ran, and the scene tests compare the whole list, so an
// extra contact or a changed order fails them too.
std::vector<std::string> g_heard;

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layer::Register();
        g_heard.clear();
    }
};

// Both partners of a contact carry an Ear, so one contact gives two lines, one told from each
// side.
class Ear : public Component {
    BD_TYPE(Ear, Component)
public:
    void OnCollisionEnter(const Collision& c) override {
        g_heard.push_back(gameObject()->name + " hit " + c.gameObject()->name);
    }
    void OnTriggerEnter(Collider& o) override {
        g_heard.push_back(gameObject()->name + " entered by " + o.gameObject()->name);
    }
};

TEST_F(LayerTest, NamesIndicesAndMasks) {
    struct Row {
        std::string_view name;
        int index;
        uint32_t mask;
    };
    const Row rows[] = {
        {"Trajectory balls", Layer::INDEX_TRAJECTORY_BALLS(), Layer::MASK_TRAJECTORY_BALLS()},
        {"Ignore All", Layer::INDEX_IGNORE_ALL(), Layer::MASK_IGNORE_ALL()},
        {"Fly", Layer::INDEX_FLY_BALLS(), Layer::MASK_FLY_BALLS()},
        {"Throwed balls", Layer::INDEX_THROWED_BALLS(), Layer::MASK_THROWED_BALLS()},
        {"ArkanoidBall", Layer::INDEX_ARKANOID_BALLS(), Layer::MASK_ARKANOID_BALLS()},
        {"VirtualObstacles", Layer::INDEX_VIRTUALOBSTACLES(), Layer::MASK_OBSTACLES()},
        {"Catcher", Layer::INDEX_CATCHER(), Layer::MASK_CATCHER()},
        {"RendetToFone", Layer::INDEX_RENDER_TO_FONE(), Layer::MASK_RENDER_TO_FONE()},
    };
    uint32_t seen = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(PhysicsLayers::NameToLayer(r.name), r.index) << r.name;
        EXPECT_GT(r.index, 0) << r.name << " must not share Default";
        EXPECT_EQ(r.mask, 1u << r.index) << r.name;
        // `seen` gathers the bits of the rows already checked; two layers with the same index
        // would meet in the same bit here.
        EXPECT_EQ(seen & r.mask, 0u) << r.name << " shares an index";
        seen |= r.mask;
    }
}

TEST_F(LayerTest, CollisionTable) {
    const int traj = Layer::INDEX_TRAJECTORY_BALLS(), ignore = Layer::INDEX_IGNORE_ALL(),
              fly = Layer::INDEX_FLY_BALLS(), thrown = Layer::INDEX_THROWED_BALLS(),
              arkanoid = Layer::INDEX_ARKANOID_BALLS(), obstacles = Layer::INDEX_VIRTUALOBSTACLES(),
              catcher = Layer::INDEX_CATCHER(), def = PhysicsLayers::kDefault;
    const int game[] = {traj, ignore, fly, thrown, arkanoid, obstacles, catcher};
    struct Pair {
        int a, b;
    };
    // Each pair stands once and `listed` tries it both ways round. The outer loop below runs over
    // game layers only, so {def, def} needs its own check at the end.
    const Pair touching[] = {{fly, traj}, {thrown, catcher}, {fly, def}, {thrown, def}, {def, def}};
    auto listed = [&](int a, int b) {
        for (const Pair& p : touching)
            if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return true;
        return false;
    };
    for (int a : game)
        for (int b = 0; b < PhysicsLayers::kCount; ++b)
            EXPECT_EQ(PhysicsLayers::Collides(a, b), listed(a, b)) << a << " with " << b;
    EXPECT_TRUE(PhysicsLayers::Collides(def, def));
}

GameObject* Ball(const std::string& name, Vec3 at, int layer, Vec3 velocity, bool gravity = false,
                 bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->SetRadius(0.27f);
    c->SetTrigger(trigger);
    // A still ball without gravity gets a collider but no body. That is why "parked" below is
    // given a speed of 0.001: it barely moves, yet has a Rigidbody like the shots.
    if (velocity != Vec3{} || gravity) {
        auto* b = go->AddComponent<Rigidbody>();
        b->velocity = velocity;
        b->useGravity = gravity;
        b->freezePositionZ = true;
    }
    go->AddComponent<Ear>();
    return go;
}

TEST_F(LayerTest, FiredBallsTouchChainBallsButNotEachOther) {
    Ball("chain", {0, 2, 0}, Layer::INDEX_TRAJECTORY_BALLS(), {});
    Ball("shot", {0, 0, 0}, Layer::INDEX_FLY_BALLS(), {0, 10, 0});
    Ball("crossing shot", {-1, 1, 0}, Layer::INDEX_FLY_BALLS(), {10, 0, 0});
    Ball("parked", {0, 1.5f, 0}, Layer::INDEX_IGNORE_ALL(), {0, 0.001f, 0});
    for (int i = 0; i < 20; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"chain hit shot", "shot hit chain"}));
}

TEST_F(LayerTest, ThrownBallsReachCatcherTriggers) {
    Ball("catcher", {1, -1, 0}, Layer::INDEX_CATCHER(), {}, false, true);
    // This ball overlaps the coin from the start (0.5 between centres, 0.54 for two radii), so a
    // thrown ball that collided with chain balls would be heard at once.
    Ball("chain", {0.5f, 0, 0}, Layer::INDEX_TRAJECTORY_BALLS(), {});
    GameObject* coin = Ball("coin", {0, 0, 0}, Layer::INDEX_THROWED_BALLS(), {}, true);
    coin->GetComponent<Rigidbody>()->AddForce({100, 0, 0}); // 2 units per second, falling
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"catcher entered by coin", "coin entered by catcher"}));
}

} // namespace
} // namespace bd
