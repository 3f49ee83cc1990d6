/*
 * Checks sphere casts against sphere and box colliders: distance, contact point, normal, layer
 * mask, order of hits, and which colliders are left out. A table of single casts covers the
 * geometry, running SphereCast and SphereCastAll on the same input so that the two must agree. The
 * other tests change colliders between casts to pin down when a change becomes visible. Most
 * expected distances are the gap between centre and surface minus the cast radius.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace bd {
namespace {

using test::MakeBox;
using test::MakeSphere;

class SphereCastTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsLayers::ResetToDefaults(); }
    void TearDown() override { PhysicsLayers::ResetToDefaults(); }
};

// The tolerance applies to each axis by itself, not to the length of the difference.
void ExpectNear(Vec3 a, Vec3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// One cast with its expected nearest hit. With no distance given, point and normal are not looked
// at.
struct CastCase {
    const char* name;
    Vec3 origin;
    // Zero turns the cast into a ray.
    float radius;
    Vec3 dir;
    // Measured along the path of the sphere's centre, not of its front: a target surface at 4.5 is
    // reached by radius 0.25 after 4.25.
    float maxDistance;
    uint32_t mask;
    std::optional<float> distance; // none: no hit
    // Lies on the collider's surface, not at the centre of the cast sphere. If the cast starts
    // with its centre inside a collider, it is the origin itself.
    Vec3 point;
    // Points from the collider towards the cast sphere. For a start with the centre inside, it is
    // the reverse of the cast direction.
    Vec3 normal;
};

// A sphere of radius 0.5 at (0, 5) on layer 3, a trigger sphere at (0, 2) and a box 2 x 1 at (6, 5).
void BuildTargets() {
    MakeSphere("ball", {0, 5, 0}, 0.5f, 3);
    MakeSphere("zone", {0, 2, 0}, 0.5f, 3, true);
    // Covers x 5 to 7 and y 4.5 to 5.5. A cast upwards at x 7.1 passes the corner (7, 4.5) with an
    // offset of 0.1 and touches it sqrt(0.0625 - 0.01) = 0.229 below, at 4.271, with normal x 0.1
    // / 0.25 = 0.4. At 7.26 the offset of 0.26 exceeds the radius, so it misses.
    MakeBox("box", {6, 5, 0}, {2, 1, 1}, 0, 3);
    // Turned by 45 degrees, it reaches sqrt(0.5) = 0.707 from its centre, so its lowest corner is
    // at y 4.293.
    MakeBox("diamond", {12, 5, 0}, {1, 1, 1}, 45, 3);
}

TEST_F(SphereCastTest, CastTable) {
    BuildTargets();
    // One shared bit is enough for a match, which is why the mask of layers 3 and 7 still finds
    // the ball.
    const uint32_t all = PhysicsLayers::kAllLayers, l3 = PhysicsLayers::MaskOf(3);
    // Contact comes when the centres are 0.5 + 0.25 = 0.75 apart. With 0.7499 of that sideways,
    // about 0.012 is left in height, so the hit is at 4.988. An offset of 0.751 can no longer
    // touch.
    const float graze = std::sqrt(0.75f * 0.75f - 0.7499f * 0.7499f);
    // A cast that starts in contact hits at distance 0 even when it moves away: from y 4.4 the
    // ball's centre is 0.6 off, less than 0.75. From 5.8 it is 0.8 off, and moving up finds
    // nothing. A zero or tiny direction and a negative length give no hit at all, although those
    // rows start at the ball's centre.
    const CastCase cases[] = {
        {"straight up", {0, 0, 0}, 0.25f, {0, 1, 0}, 100, all, 4.25f, {0, 4.5f, 0}, {0, -1, 0}},
        {"unnormalised direction", {0, 0, 0}, 0.25f, {0, 7, 0}, 100, all, 4.25f, {0, 4.5f, 0}, {0, -1, 0}},
        {"grazing hit",
         {0.7499f, 0, 0},
         0.25f,
         {0, 1, 0},
         100,
         all,
         5 - graze,
         Vec3{0, 5, 0} + Vec3{0.7499f, -graze, 0} * (0.5f / 0.75f),
         Vec3{0.7499f, -graze, 0} / 0.75f},
        {"grazing miss", {0.751f, 0, 0}, 0.25f, {0, 1, 0}, 100, all, std::nullopt, {}, {}},
        {"centre inside at start", {0, 5.2f, 0}, 0.25f, {0, 1, 0}, 100, all, 0.0f, {0, 5.2f, 0}, {0, -1, 0}},
        {"touching at start", {0, 4.4f, 0}, 0.25f, {0, 1, 0}, 100, all, 0.0f, {0, 4.5f, 0}, {0, -1, 0}},
        {"touching at start moving away",
         {0, 4.4f, 0},
         0.25f,
         {0, -1, 0},
         100,
         all,
         0.0f,
         {0, 4.5f, 0},
         {0, -1, 0}},
        {"behind", {0, 5.8f, 0}, 0.25f, {0, 1, 0}, 100, all, std::nullopt, {}, {}},
        {"masked out", {0, 0, 0}, 0.25f, {0, 1, 0}, 100, PhysicsLayers::MaskOf(4), std::nullopt, {}, {}},
        {"mask with the layer",
         {0, 0, 0},
         0.25f,
         {0, 1, 0},
         100,
         l3 | PhysicsLayers::MaskOf(7),
         4.25f,
         {0, 4.5f, 0},
         {0, -1, 0}},
        {"trigger ignored from inside",
         {0, 2, 0},
         0.25f,
         {0, 1, 0},
         100,
         all,
         2.25f,
         {0, 4.5f, 0},
         {0, -1, 0}},
        {"short of the target", {0, 0, 0}, 0.25f, {0, 1, 0}, 4.2f, all, std::nullopt, {}, {}},
        {"exactly long enough", {0, 0, 0}, 0.25f, {0, 1, 0}, 4.25f, all, 4.25f, {0, 4.5f, 0}, {0, -1, 0}},
        {"zero direction", {0, 5, 0}, 0.25f, {0, 0, 0}, 100, all, std::nullopt, {}, {}},
        {"tiny direction", {0, 5, 0}, 0.25f, {0, 1e-6f, 0}, 100, all, std::nullopt, {}, {}},
        {"negative distance", {0, 5, 0}, 0.25f, {0, 1, 0}, -1, all, std::nullopt, {}, {}},
        {"ray", {0, 0, 0}, 0, {0, 1, 0}, 100, all, 4.5f, {0, 4.5f, 0}, {0, -1, 0}},
        {"box face", {6, 0, 0}, 0.25f, {0, 1, 0}, 100, all, 4.25f, {6, 4.5f, 0}, {0, -1, 0}},
        {"box edge",
         {7.1f, 0, 0},
         0.25f,
         {0, 1, 0},
         100,
         all,
         4.5f - std::sqrt(0.0625f - 0.01f),
         {7, 4.5f, 0},
         {0.4f, -std::sqrt(1 - 0.16f), 0}},
        {"box edge grazed", {7.26f, 0, 0}, 0.25f, {0, 1, 0}, 100, all, std::nullopt, {}, {}},
        {"box side from the left", {3, 5, 0}, 0.25f, {1, 0, 0}, 100, all, 1.75f, {5, 5, 0}, {-1, 0, 0}},
        {"turned box corner",
         {12, 0, 0},
         0.25f,
         {0, 1, 0},
         100,
         all,
         5 - std::sqrt(0.5f) - 0.25f,
         {12, 5 - std::sqrt(0.5f), 0},
         {0, -1, 0}},
        {"turned box face by ray",
         {12.1f, 0, 0},
         0,
         {0, 1, 0},
         100,
         all,
         5.1f - std::sqrt(0.5f),
         {12.1f, 5.1f - std::sqrt(0.5f), 0},
         {std::sqrt(0.5f), -std::sqrt(0.5f), 0}},
        {"inside the box", {6.5f, 5, 0}, 0.25f, {0, 1, 0}, 100, all, 0.0f, {6.5f, 5, 0}, {0, -1, 0}},
    };
    for (const CastCase& c : cases) {
        auto hit = Physics::SphereCast(c.origin, c.radius, c.dir, c.maxDistance, c.mask);
        auto all_hits = Physics::SphereCastAll(c.origin, c.radius, c.dir, c.maxDistance, c.mask);
        if (!c.distance) {
            // The message reads the hit, but gtest evaluates it only when the check fails, and
            // then there is a hit.
            EXPECT_FALSE(hit.has_value())
                << c.name << " hit " << hit->gameObject()->name << " at " << hit->distance;
            EXPECT_TRUE(all_hits.empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.name;
        // The grazing row is very sensitive: an error of 0.00001 in the sideways offset shifts its
        // distance by about 0.0006.
        EXPECT_NEAR(hit->distance, *c.distance, 2e-3f) << c.name;
        ExpectNear(hit->point, c.point, 2e-3f, std::string(c.name) + " point");
        ExpectNear(hit->normal, c.normal, 2e-3f, std::string(c.name) + " normal");
        EXPECT_NEAR(hit->normal.Length(), 1.0f, 1e-4f) << c.name;
        ASSERT_FALSE(all_hits.empty()) << c.name;
        EXPECT_EQ(all_hits.front().collider, hit->collider) << c.name;
        // Compared exactly, since both calls have to arrive at the same hit and not merely at a
        // close one.
        EXPECT_EQ(all_hits.front().distance, hit->distance) << c.name;
    }
}

TEST_F(SphereCastTest, AllHitsComeNearestFirstWithTiesInCreationOrder) {
    // The farthest sphere is created first, so the list can't come out right by creation order
    // alone.
    MakeSphere("far", {0, 9, 0}, 0.5f);
    MakeSphere("near", {0, 3, 0}, 0.5f);
    MakeSphere("twinA", {0, 6, 0}, 0.5f);
    MakeSphere("twinB", {0, 6, 0}, 0.5f);
    // Three units to the side is beyond the contact distance of 0.75, so this one must be missing
    // from the list, as must the trigger below.
    MakeSphere("aside", {3, 6, 0}, 0.5f);
    MakeSphere("zone", {0, 7.5f, 0}, 0.5f, 0, true);
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 1, 0}, 100))
        names.push_back(h.gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"near", "twinA", "twinB", "far"}));
    // The first hit of a tie is the older collider.
    auto first = Physics::SphereCast({0, 4.5f, 0}, 0.25f, {0, 1, 0}, 100);
    // The cast starts 1.5 above the centre of "near", out of contact with it, so the twins come
    // first, both at 6 - 0.75 - 4.5 = 0.75.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name, "twinA");
}

TEST_F(SphereCastTest, SeesMovesAfterASyncAndResizesAtOnce) {
    SphereCollider* ball = MakeSphere("ball", {0, 5, 0}, 0.5f);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 1, 0}, 100));
    ball->transform().SetPosition({10, 5, 0});
    // A moved collider is expected at its new place after this call or after a new frame. The
    // setters below are followed by a cast with neither in between.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 1, 0}, 100));
    auto hit = Physics::SphereCast({10, 0, 0}, 0.25f, {0, 1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.25f, 1e-4f);
    // The surface comes down to y 4, and 4 - 0.25 leaves 3.75.
    ball->SetRadius(1.0f);
    EXPECT_NEAR(Physics::SphereCast({10, 0, 0}, 0.25f, {0, 1, 0}, 100)->distance, 3.75f, 1e-4f);
    // The offset lowers the centre to y 4 and the surface to 3, so the distance drops by 1 to
    // 2.75.
    ball->SetCenter({0, -1, 0});
    EXPECT_NEAR(Physics::SphereCast({10, 0, 0}, 0.25f, {0, 1, 0}, 100)->distance, 2.75f, 1e-4f);
    ball->transform().SetLocalScale({2, 2, 2});
    Engine::StepFrame(0.02f); // a new frame syncs too
    // Scale grows the radius and the centre offset alike: centre at 3, radius 2.
    EXPECT_NEAR(Physics::SphereCast({10, 0, 0}, 0.25f, {0, 1, 0}, 100)->distance, 0.75f, 1e-4f);
}

TEST_F(SphereCastTest, SkipsDisabledInactiveAndDestroyedColliders) {
    SphereCollider* disabled = MakeSphere("disabled", {0, 2, 0}, 0.5f);
    SphereCollider* inactive = MakeSphere("inactive", {0, 4, 0}, 0.5f);
    SphereCollider* doomed = MakeSphere("doomed", {0, 6, 0}, 0.5f);
    MakeSphere("last", {0, 8, 0}, 0.5f);
    // Three ways to take a collider out, with no frame or sync before the cast: all must count at
    // once for the farthest sphere to be hit.
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    World::Destroy(doomed->gameObject());
    auto hit = Physics::SphereCast({0, 0, 0}, 0.25f, {0, 1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name, "last");
    disabled->SetEnabled(true);
    EXPECT_EQ(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 1, 0}, 100)->gameObject()->name, "disabled");
    Engine::StepFrame(0.02f);
    // The sphere enabled again and the last one remain; the inactive and the destroyed one stay
    // out after a frame too.
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.25f, {0, 1, 0}, 100).size(), 2u);
}

TEST_F(SphereCastTest, ColliderPlacedRightAfterItIsAddedIsFound) {
    GameObject* go = GameObject::Create("late placed");
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // The move comes after the collider was added and before any sync or frame, so the cast must
    // not use the position from the time of adding.
    go->transform().SetPosition({3, 5, 0});
    auto hit = Physics::SphereCast({3, 0, 0}, 0.25f, {0, 1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.25f, 1e-4f);
}

TEST_F(SphereCastTest, TriggerFlagChangesAtRunTime) {
    SphereCollider* ball = MakeSphere("ball", {0, 5, 0}, 0.5f);
    ball->SetTrigger(true);
    EXPECT_TRUE(ball->isTrigger());
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 1, 0}, 100));
    ball->SetTrigger(false);
    EXPECT_TRUE(Physics::SphereCast({0, 0, 0}, 0.25f, {0, 1, 0}, 100));
}

TEST_F(SphereCastTest, CastsOutsideTheGridAndThroughHugeColliders) {
    MakeSphere("far away", {500, 300, 0}, 0.5f);
    // Spans x -200 to 200 with its top at y -49, so a cast down from 0 travels 49 - 0.25 = 48.75.
    // It is made at x 30, well away from the box's centre.
    MakeBox("huge floor", {0, -50, 0}, {400, 2, 2});
    auto far = Physics::SphereCast({500, 0, 0}, 0.25f, {0, 1, 0}, 1000);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->gameObject()->name, "far away");
    EXPECT_NEAR(far->distance, 299.25f, 1e-3f);
    auto floor = Physics::SphereCast({30, 0, 0}, 0.25f, {0, -1, 0}, 100);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->gameObject()->name, "huge floor");
    EXPECT_NEAR(floor->distance, 48.75f, 1e-3f);
}

} // namespace
} // namespace bd
