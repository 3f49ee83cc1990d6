/*
 * Checks the table of layer names, the masks built from layer numbers, and which pairs of layers
 * collide. The table is global and changed by nearly every call here, so the fixture restores the
 * defaults around each test.
 */
#include "engine/physics/PhysicsLayers.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class PhysicsLayersTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsLayers::ResetToDefaults(); }
    void TearDown() override { PhysicsLayers::ResetToDefaults(); }
};

TEST_F(PhysicsLayersTest, NamesIndicesAndMasks) {
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    EXPECT_TRUE(PhysicsLayers::Define(9, "Water"));
    EXPECT_EQ(PhysicsLayers::NameToLayer("Water"), 9);
    EXPECT_EQ(PhysicsLayers::LayerToName(9), "Water");
    // An unknown name gives -1, which MaskOf accepts, so the result of a lookup can be passed on
    // without a check.
    EXPECT_EQ(PhysicsLayers::NameToLayer("Lava"), -1);
    EXPECT_EQ(PhysicsLayers::MaskOf(0), 1u);
    EXPECT_EQ(PhysicsLayers::MaskOf(9), 512u);
    EXPECT_EQ(PhysicsLayers::MaskOf(31), 1u << 31);
    EXPECT_EQ(PhysicsLayers::MaskOf(-1), 1u << 31); // a missing layer
    // Bits are combined: layer 0 gives 1 and layer 9 gives 512, together 513.
    EXPECT_EQ(PhysicsLayers::GetMask({"Default", "Water"}), 513u);
    EXPECT_EQ(PhysicsLayers::GetMask({"Lava"}), 1u << 31);
}

TEST_F(PhysicsLayersTest, RefusesBadDefinitions) {
    EXPECT_FALSE(PhysicsLayers::Define(32, "Far"));
    EXPECT_FALSE(PhysicsLayers::Define(-1, "Negative"));
    EXPECT_FALSE(PhysicsLayers::Define(3, ""));
    // A name belongs to one layer at a time, so that looking it up has one answer.
    EXPECT_FALSE(PhysicsLayers::Define(3, "Default")); // taken by 0
    EXPECT_TRUE(PhysicsLayers::Define(3, "Glass"));
    EXPECT_TRUE(PhysicsLayers::Define(3, "Stone")); // renaming
    // Renaming frees the old name at once.
    EXPECT_EQ(PhysicsLayers::NameToLayer("Glass"), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(40), "");
}

TEST_F(PhysicsLayersTest, CollisionTableIsSymmetric) {
    EXPECT_TRUE(PhysicsLayers::Collides(4, 7));
    // One call sets both directions, whichever layer is named first.
    PhysicsLayers::SetCollision(4, 7, false);
    EXPECT_FALSE(PhysicsLayers::Collides(4, 7));
    EXPECT_FALSE(PhysicsLayers::Collides(7, 4));
    EXPECT_TRUE(PhysicsLayers::Collides(4, 4));
    PhysicsLayers::SetAllCollisions(false);
    // A layer paired with itself is an entry of its own; here it is the only one switched on.
    PhysicsLayers::SetCollision(2, 2, true);
    EXPECT_TRUE(PhysicsLayers::Collides(2, 2));
    EXPECT_FALSE(PhysicsLayers::Collides(0, 0));
    PhysicsLayers::ResetToDefaults();
    EXPECT_TRUE(PhysicsLayers::Collides(4, 7));
}

} // namespace
} // namespace bd
