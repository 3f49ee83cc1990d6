/*
 * Compares the physics queries with a plain loop over the colliders, and checks that broad phase
 * slots follow the colliders they stand for. Scenes and queries come from fixed seeds, so a
 * failing query number points to the same case on the next run. Some tests go through Physics and
 * the live world, where moves are picked up by stepping a frame; others fill a BroadPhase of their
 * own, and the one that moves its colliders updates it with Sync. The last test runs a small
 * simulation twice from an empty world and compares the text it wrote.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/core/Engine.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Narrowphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace bd {
namespace {

// The layer table is global, so it is put back both before and after each test; the masks below
// count on the default table.
class BroadPhaseTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsLayers::ResetToDefaults(); }
    void TearDown() override { PhysicsLayers::ResetToDefaults(); }
};

// Maps a draw to one of a million even steps from lo up to just below hi: a remainder of 250000
// between -75 and 75 gives -37.5. The engine's output is fixed by the C++ standard while that of
// the standard distributions is not, so plain arithmetic keeps the scenes alike across libraries.
float Uniform(std::mt19937& rng, float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(rng() % 1000000u) / 1000000.0f;
}

// A mixed scene: spheres and turned boxes of many sizes, some triggers, four layers, spread over
// +-75 units times `spread`, and a few too big for the grid.
std::vector<Collider*> BuildScene(unsigned seed, int count, float spread = 1) {
    std::mt19937 rng(seed);
    std::vector<Collider*> all;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate their parts from left to right, so the draws go to x, y and z in that
        // order. Plain function arguments have no such order, which is why no call here draws
        // twice among them.
        Vec3 at{Uniform(rng, -75, 75) * spread, Uniform(rng, -75, 75) * spread, Uniform(rng, -1, 1)};
        if (i % 3 == 0) at = at * 0.1f; // a crowd near the origin
        int layer = static_cast<int>(rng() % 4);
        bool trigger = rng() % 7 == 0;
        std::string name = "c" + std::to_string(i);
        if (rng() % 2 == 0) {
            all.push_back(test::MakeSphere(name, at, Uniform(rng, 0.05f, 1.5f), layer, trigger));
        } else {
            Vec3 size{Uniform(rng, 0.05f, 3), Uniform(rng, 0.05f, 3), Uniform(rng, 0.05f, 3)};
            // Only boxes among i = 0, 50, 100 and so on become long. The size is drawn in full
            // first, so the override does not shift the random sequence for later colliders.
            if (i % 50 == 0) size.x = 150;
            all.push_back(test::MakeBox(name, at, size, Uniform(rng, 0, 360), layer, trigger));
        }
    }
    // The order is that of creation, and the overlap comparison relies on it.
    return all;
}

// The reference answer: the same narrow phase test as a real query, but put to each collider
// without a grid to choose candidates. Every pointer in `all` must still be alive, because each
// one is read.
std::vector<RaycastHit> BruteForceCast(const std::vector<Collider*>& all, Vec3 o, float r, Vec3 dir,
                                       float maxD, uint32_t mask) {
    std::vector<RaycastHit> hits;
    // With a unit direction, maxD and the hit distances are in world units. Callers skip
    // directions shorter than 0.01, which have no usable heading.
    Vec3 d = dir.Normalized();
    for (Collider* c : all) {
        // A layer counts when its bit is in the mask: with mask 5, layer 2 (bit 4) is kept and
        // layer 1 (bit 2) is skipped.
        if (c->isTrigger() || !(mask & PhysicsLayers::MaskOf(c->gameObject()->layer))) continue;
        if (auto k = Narrowphase::SphereCast(o, r, d, maxD, c->worldShape())) {
            RaycastHit h;
            h.collider = c;
            h.distance = k->distance;
            hits.push_back(h);
        }
    }
    // Equal distances are settled by instance id. std::sort does not keep the order of ties, so
    // without this the hit by hit comparison could fail on two correct lists.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->GetInstanceID() < y.collider->GetInstanceID();
    });
    return hits;
}

TEST_F(BroadPhaseTest, FindsExactlyWhatTestingEveryColliderFinds) {
    // The play field's size, and a world sixty times wider.
    for (float spread : {1.0f, 60.0f}) {
        // Queries see the whole world, so colliders left from the first spread would show up as
        // hits that `all` does not hold.
        World::Reset();
        std::vector<Collider*> all = BuildScene(1234, 400, spread);
        std::mt19937 rng(99);
        for (int q = 0; q < 400; ++q) {
            Vec3 o{Uniform(rng, -80, 80) * spread, Uniform(rng, -80, 80) * spread, Uniform(rng, -0.5f, 0.5f)};
            if (q % 2 == 0) o = o * 0.1f;
            Vec3 dir{Uniform(rng, -1, 1), Uniform(rng, -1, 1), q % 5 == 0 ? 0.0f : Uniform(rng, -0.1f, 0.1f)};
            if (q % 7 == 0) dir = {0, q % 2 ? 1.0f : -1.0f, 0}; // straight, like the aim pointer
            if (dir.Length() < 0.01f) continue;
            // Every fourth query has radius 0, which makes the cast a ray and the overlap below a
            // point test.
            float r = q % 4 == 0 ? 0.0f : Uniform(rng, 0.01f, 1.0f);
            float maxD = q % 3 == 0 ? 100.0f : Uniform(rng, 0, 30);
            // The scene uses layers 0 to 3, so 0 to 15 covers each combination of them, including
            // 0, which must find nothing.
            uint32_t mask = q % 2 ? PhysicsLayers::kAllLayers : static_cast<uint32_t>(rng() % 16);

            auto expected = BruteForceCast(all, o, r, dir, maxD, mask);
            auto got = Physics::SphereCastAll(o, r, dir, maxD, mask);
            // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
            ASSERT_EQ(got.size(), expected.size()) << "query " << q;
            for (size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].collider, expected[i].collider) << "query " << q << " hit " << i;
                // Exact equality is meant: the grid may only choose which colliders are tested,
                // not change the distance worked out for them.
                ASSERT_EQ(got[i].distance, expected[i].distance) << "query " << q << " hit " << i;
            }
            // The single cast must agree with the head of the sorted list, ties included.
            auto first = Physics::SphereCast(o, r, dir, maxD, mask);
            ASSERT_EQ(first.has_value(), !expected.empty()) << "query " << q;
            if (first) {
                ASSERT_EQ(first->collider, expected.front().collider) << "query " << q;
            }

            std::vector<Collider*> overlapExpected;
            for (Collider* c : all)
                if (!c->isTrigger() && (mask & PhysicsLayers::MaskOf(c->gameObject()->layer)) &&
                    Narrowphase::SphereTouches(o, r * 3, c->worldShape()))
                    overlapExpected.push_back(c);
            // Overlaps carry no distance, so the expected order is creation order, as the loop
            // over `all` produces it.
            ASSERT_EQ(Physics::OverlapSphere(o, r * 3, mask), overlapExpected) << "query " << q;
        }
    }
}

TEST_F(BroadPhaseTest, FarCollidersSitInTheGridLikeNearOnes) {
    BroadPhase broad;
    // The last sphere spans 63 to 64 in x and 64 to 65 in y, so its edges fall on whole
    // coordinates. At -1e6 floats are 0.0625 apart, still fine enough for a radius of 0.5.
    for (Vec3 at : {Vec3{0, 0, 0}, Vec3{5000, -3000, 0}, Vec3{-1e6f, 2e5f, 0}, Vec3{63.5f, 64.5f, 0}}) {
        const int id = broad.Add(test::MakeSphere("far", at, 0.5f, 0, false));
        EXPECT_FALSE(broad.Get(id).outlier) << at.x << ", " << at.y;
    }
    // Only a collider over too many cells is tested by every query.
    const int big = broad.Add(test::MakeBox("big", {0, 0, 0}, {40, 40, 1}, 0, 0, false));
    EXPECT_TRUE(broad.Get(big).outlier);
}

TEST_F(BroadPhaseTest, FollowsCollidersMovedResizedAndRemoved) {
    std::vector<Collider*> all = BuildScene(77, 200);
    std::mt19937 rng(5);
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 30; ++k) {
            Collider* c = all[rng() % all.size()];
            c->transform().Translate({Uniform(rng, -20, 20), Uniform(rng, -20, 20), 0});
            if (auto* s = c->gameObject()->GetComponent<SphereCollider>())
                s->SetRadius(Uniform(rng, 0.05f, 2));
        }
        // Rounds 3, 7, 11, 15 and 19 remove one collider each. It leaves `all` first, so neither
        // the moves nor the reference cast touch it again.
        if (round % 4 == 3) {
            Collider* gone = all.back();
            all.pop_back();
            World::Destroy(gone->gameObject());
        }
        // Queries are asked only after a whole frame, by which time moves, new radii and the
        // removal must have reached the broad phase.
        Engine::StepFrame(0.02f);
        for (int q = 0; q < 20; ++q) {
            Vec3 o{Uniform(rng, -40, 40), Uniform(rng, -40, 40), 0};
            Vec3 dir{Uniform(rng, -1, 1), Uniform(rng, -1, 1), 0};
            if (dir.Length() < 0.01f) continue;
            auto expected = BruteForceCast(all, o, 0.3f, dir, 60, PhysicsLayers::kAllLayers);
            auto got = Physics::SphereCastAll(o, 0.3f, dir, 60);
            ASSERT_EQ(got.size(), expected.size()) << "round " << round << " query " << q;
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_EQ(got[i].collider, expected[i].collider);
        }
    }
}

// Small moves inside the same cells, with now and then a turn or a new scale: every slot keeps the
// shape its collider makes afresh, and the grid's covered area follows the slots at its edges as they
// move in and out, so a query at any slot's place finds it.
TEST_F(BroadPhaseTest, MovedSlotsKeepTheirShapesAndTheEdgesOfTheGrid) {
    World::Reset();
    std::vector<Collider*> all = BuildScene(31, 60, 0.2f);
    // This instance is apart from the world's stepping: no frame runs in this test, and the slots
    // are brought up to date by Sync alone.
    BroadPhase broad;
    std::vector<int> ids;
    for (Collider* c : all)
        ids.push_back(broad.Add(c));
    auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    std::mt19937 rng(8);
    for (int round = 0; round < 60; ++round) {
        for (size_t k = 0; k < all.size(); ++k) {
            Transform& t = all[k]->transform();
            // The first slots, at the scene's edges among others, move every round.
            if (k > 8 && rng() % 3 != 0) continue;
            t.Translate({Uniform(rng, -0.2f, 0.2f), Uniform(rng, -0.2f, 0.2f), Uniform(rng, -0.05f, 0.05f)});
            if (rng() % 10 == 0) t.Rotate({0, 0, Uniform(rng, -30, 30)});
            // The scale is set, not multiplied, so it stays between 0.5 and 1.5 however many
            // rounds pass.
            if (rng() % 15 == 0) t.SetLocalScale(Vec3::One() * Uniform(rng, 0.5f, 1.5f));
        }
        // Must come between the moves and the checks, or the slots would still hold the shapes of
        // the round before.
        broad.Sync();
        for (size_t k = 0; k < all.size(); ++k) {
            const BroadPhase::Proxy& p = broad.Get(ids[k]);
            const WorldShape fresh = all[k]->worldShape();
            ASSERT_TRUE(same(p.shape.center, fresh.center)) << "round " << round << " slot " << k;
            ASSERT_EQ(p.shape.radius, fresh.radius);
            for (int a = 0; a < 3; ++a)
                ASSERT_TRUE(same(p.shape.axes[a], fresh.axes[a]));
            ASSERT_TRUE(same(p.shape.half, fresh.half));
            int found = 0;
            // The box may also reach neighbours, so only this slot's collider is counted. Exactly
            // 1 means it was found, and not reported again for each cell it covers.
            broad.QueryBox(p.bounds, [&](const BroadPhase::Proxy& q) { found += q.collider == all[k]; });
            ASSERT_EQ(found, 1) << "round " << round << " slot " << k;
        }
    }
}

// Same inputs, same answers in the same order: the whole run is dumped twice and compared.
std::string RunOnce() {
    World::Reset();
    // The returned list is not needed: the world keeps the colliders, and the balls and casts meet
    // them there.
    BuildScene(42, 150);
    std::ostringstream dump;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 10; ++i)
        bodies.push_back(test::MakeBall("b" + std::to_string(i), {i * 0.7f - 3, 8, 0}, 0.27f,
                                        {static_cast<float>(i % 3) - 1, -3, 0}, 0, i % 2 == 0));
    for (int frame = 0; frame < 40; ++frame) {
        Engine::StepFrame(0.02f);
        for (Rigidbody* b : bodies) {
            Vec3 p = b->transform().position();
            dump << p.x << "," << p.y << ";";
        }
        // The aim swings from x = -2 at frame 0 to 1.9 at frame 39, so the casts cross different
        // parts of the scene. Names and distances go in hit order, so a change of order alone
        // changes the text.
        for (const RaycastHit& h : Physics::SphereCastAll({0, -10, 0}, 0.27f, {0.1f * frame - 2, 1, 0}, 50))
            dump << h.gameObject()->name << "@" << h.distance << " ";
        dump << "\n";
    }
    // Leaves an empty world, so the second run does not inherit bodies from the first.
    World::Reset();
    return dump.str();
}

TEST_F(BroadPhaseTest, SameInputsGiveTheSameRun) {
    std::string first = RunOnce();
    // Requires at least one recorded hit; otherwise two runs that hit nothing would pass as equal.
    EXPECT_NE(first.find('@'), std::string::npos);
    EXPECT_EQ(RunOnce(), first);
}

} // namespace
} // namespace bd
