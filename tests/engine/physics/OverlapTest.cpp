/*
 * Checks which colliders a sphere overlap returns and in what order, and how a ray cast against
 * one named collider behaves. The overlap tests place shapes just inside and just outside the
 * reach and compare names; the ray test works from known distances to a box and a sphere.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

using test::MakeBox;
using test::MakeSphere;

class OverlapTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsLayers::ResetToDefaults(); }
    void TearDown() override { PhysicsLayers::ResetToDefaults(); }
};

// Keeps the order of the input, so comparing names also checks the order of the results, and a
// failure prints readable text.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs)
        out.push_back(c->gameObject()->name);
    return out;
}

TEST_F(OverlapTest, FindsSolidCollidersOnTheMaskInCreationOrder) {
    MakeSphere("touching", {1.5f, 0, 0}, 0.5f);   // surfaces meet exactly
    MakeSphere("just apart", {0, 1.6f, 0}, 0.5f); // 0.1 between surfaces
    MakeBox("box around the centre", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    MakeBox("box corner in reach", {1.2f, 1.2f, 0}, {1, 1, 1}); // nearest corner 0.707 away
    // The nearest corner is at (0.9, 0.9), about 1.27 from the centre, although each coordinate
    // alone is below the radius of 1.
    MakeBox("box corner out of reach", {1.4f, 1.4f, 0}, {1, 1, 1});
    MakeSphere("trigger", {0.5f, 0, 0}, 0.5f, 0, true);
    MakeSphere("other layer", {-0.5f, 0, 0}, 0.5f, 5);
    // Nearer than the first sphere but created last, so its place at the end rules out sorting by
    // distance.
    MakeSphere("deep inside", {-0.2f, -0.2f, 0}, 0.1f);

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, PhysicsLayers::MaskOf(0))),
              (std::vector<std::string>{"touching", "box around the centre", "box corner in reach",
                                        "deep inside"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, PhysicsLayers::MaskOf(5))),
              (std::vector<std::string>{"other layer"}));
    // Without a mask every layer counts: the four from layer 0 and the one from layer 5. The
    // trigger is still left out.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 5u);
    // Mask 0 selects no layer; it does not mean "no filter".
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f, 0).empty());
}

TEST_F(OverlapTest, ZeroRadiusFindsWhatContainsThePoint) {
    MakeSphere("ball", {0, 0, 0}, 0.5f);
    MakeBox("box", {3, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Names(Physics::OverlapSphere({0.4f, 0, 0}, 0)), (std::vector<std::string>{"ball"}));
    // The box spans 2.5 to 3.5 in x and -0.5 to 0.5 in y, so this point lies close to a corner but
    // inside.
    EXPECT_EQ(Names(Physics::OverlapSphere({3.4f, 0.4f, 0}, 0)), (std::vector<std::string>{"box"}));
    EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0, 0}, 0).empty());
}

TEST_F(OverlapTest, RaycastAgainstOneCollider) {
    // One unit thick around z = 5, so a ray coming from below meets the face at z = 4.5.
    BoxCollider* ground = MakeBox("ground", {0, 0, 5}, {20, 20, 1}, 0, 7, true);
    SphereCollider* ball = MakeSphere("ball", {3, 0, 0}, 0.5f);
    // Layer and trigger flag do not matter when the collider is named.
    auto hit = ground->Raycast({{2, 3, -10}, {0, 0, 2}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    // From z = -10 to 4.5. The ray's direction has length 2, so the distance is in world units and
    // not in multiples of that vector.
    EXPECT_NEAR(hit->distance, 14.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(ground->Raycast({{2, 3, -10}, {0, 0, 1}}, 14.0f)); // too short
    EXPECT_FALSE(ground->Raycast({{2, 3, -10}, {0, 0, -1}}, 100));  // pointing away
    EXPECT_FALSE(ball->Raycast({{0, 0.6f, 0}, {1, 0, 0}}, 100));    // passes above
    auto inside = ball->Raycast({{3.1f, 0, 0}, {1, 0, 0}}, 100);
    ASSERT_TRUE(inside);
    // A ray that starts inside counts as a hit at distance 0, not as a miss.
    EXPECT_EQ(inside->distance, 0.0f);
    ground->SetEnabled(false);
    // Being enabled does matter, unlike the layer and the trigger flag.
    EXPECT_FALSE(ground->Raycast({{2, 3, -10}, {0, 0, 1}}, 100));
}

} // namespace
} // namespace bd
