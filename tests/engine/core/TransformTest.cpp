/*
 * Checks how local and world placement follow from each other through parent chains. World values
 * are worked out from the local ones and those of the parents, and may be kept between reads, so
 * the tests mix reads with changes in different orders to catch stale results. The first tests
 * compare with a small tolerance; the matrix test compares raw bits.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace bd {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPlacementComposesParentRotationAndScale) {
    auto* p = GameObject::Create("p");
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
    p->transform().SetLocalScale({2, 2, 1});
    auto* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by
    // (10, 0, 0).
    ExpectNear(c->transform().position(), {10, 2, 0});
    ExpectNear(c->transform().right(), {0, 1, 0});
    ExpectNear(c->transform().up(), {-1, 0, 0});
    c->transform().SetPosition({10, 4, 0});
    // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's
    // position is (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    ExpectNear(c->transform().localPosition(), {2, 0, 0});
}

TEST(Transform, NegativeScaleMirrors) {
    auto* p = GameObject::Create("p");
    p->transform().SetLocalScale({-1, 1, 1});
    auto* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({3, 1, 0});
    ExpectNear(c->transform().position(), {-3, 1, 0});
    ExpectNear(c->transform().lossyScale(), {-1, 1, 1});
}

TEST(Transform, ReparentKeepsWorldOrLocalValues) {
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({5, 5, 0});
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1, 1, 0});
    // With true the world position stays and the local one is worked out again: 1 - 5 = -4. With
    // false, as for c below, the local (1, 1, 0) stays and the object jumps to (6, 6, 0).
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 1, 0});
    ExpectNear(b->transform().localPosition(), {-4, -4, 0});
    auto* c = GameObject::Create("c");
    c->transform().SetPosition({1, 1, 0});
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().position(), {6, 6, 0});
    // Without a second argument the world position is kept, here while the object is detached.
    c->transform().SetParent(nullptr);
    ExpectNear(c->transform().position(), {6, 6, 0});
    EXPECT_EQ(a->transform().childCount(), 1);
    // Moving the parent moves cached children.
    a->transform().SetPosition({0, 0, 0});
    ExpectNear(b->transform().position(), {-4, -4, 0});
}

TEST(Transform, ParentCannotBecomeItsOwnDescendant) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", &a->transform());
    // b is already below a, so this call must be ignored; accepting it would close a loop that no
    // walk up the parents could leave.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

// Comparing memory tells -0.0 from 0.0 and accepts equal NaN patterns, where == on floats would do
// the opposite in both cases.
bool SameBits(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}
bool SameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// World matrices and positions come out bit for bit as the matrix products make them, signs of
// zeros included, through chains of parents.
TEST(Transform, WorldValuesMatchTheMatrixProductsBitForBit) {
    World::Reset();
    // Scales of 1e20 on two levels multiply to 1e40, beyond the range of a float, and give
    // infinity. Infinity times zero is NaN, so a shortcut that drops zero terms can differ from
    // the full product in just these chains.
    const std::vector<Placement> cases = {
        {{-0.0f, 0.0f, -0.0f}, Quat{}, {1, 1, 1}},
        {{3.5f, -2.25f, 0.2f}, Quat::AngleAxis(37, Vec3::Forward()), {0.7f, 0.7f, 1}},
        {{-0.0f, 1e-3f, 0}, Quat::AngleAxis(-90, Vec3::Up()), {-1, 2, 0.5f}},
        {{0, 0, 0}, Quat::AngleAxis(180, Vec3::Right()), {0, 1, 1}},
        {{1e5f, -1e-5f, 7}, Quat{0.1f, -0.2f, 0.3f, 0.927362f}, {1, -0.0f, 3}},
        // Unturned chains, whose matrices leave the zero terms out: zero and negative scales, and
        // diagonals that overflow.
        {{-0.0f, 2.5f, -1}, Quat{}, {-2, 0.5f, 3}},
        {{4, -0.0f, 0}, Quat{}, {0, -0.0f, 1e20f}},
        {{1e-3f, -0.0f, 0}, Quat{}, {1e20f, -1e20f, 1e20f}},
        {{-7, 0.25f, -0.0f}, Quat{}, {1, 1, 1}},
    };
    // Each root takes the next two placements as child and grandchild, wrapping at the end: root 8
    // is followed by 0 and 1. So each placement is used at each of the three depths.
    for (size_t root = 0; root < cases.size(); ++root) {
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b", &a->transform());
        GameObject* c = GameObject::Create("c", &b->transform());
        const Placement& pa = cases[root];
        const Placement& pb = cases[(root + 1) % cases.size()];
        const Placement& pc = cases[(root + 2) % cases.size()];
        for (auto [go, p] : {std::pair{a, pa}, std::pair{b, pb}, std::pair{c, pc}}) {
            go->transform().SetLocalPosition(p.position);
            go->transform().SetLocalRotation(p.rotation);
            go->transform().SetLocalScale(p.scale);
        }
        const Mat4 wa = Mat4::TRS(pa.position, pa.rotation, pa.scale);
        // The parent stands on the left and the chain is multiplied from the root down. Float
        // products depend on grouping, so wa * (b * c) might not match in the last bit.
        const Mat4 wb = wa * Mat4::TRS(pb.position, pb.rotation, pb.scale);
        const Mat4 wc = wb * Mat4::TRS(pc.position, pc.rotation, pc.scale);
        // The position before the matrix is made, then the matrix, then the position from it.
        const Vec3 column{wc.at(0, 3), wc.at(1, 3), wc.at(2, 3)};
        // The grandchild is read before its parents, so its position is first worked out while no
        // matrix in this chain has been asked for.
        EXPECT_TRUE(SameBits(c->transform().position(), column)) << root;
        EXPECT_TRUE(SameBits(c->transform().localToWorldMatrix(), wc)) << root;
        EXPECT_TRUE(SameBits(c->transform().position(), column)) << root;
        EXPECT_TRUE(SameBits(b->transform().localToWorldMatrix(), wb)) << root;
        EXPECT_TRUE(SameBits(a->transform().localToWorldMatrix(), wa)) << root;
        // Positions read back from made matrices, the root's included.
        EXPECT_TRUE(SameBits(b->transform().position(), {wb.at(0, 3), wb.at(1, 3), wb.at(2, 3)})) << root;
        EXPECT_TRUE(SameBits(a->transform().position(), {wa.at(0, 3), wa.at(1, 3), wa.at(2, 3)})) << root;
        World::Reset();
    }
}

// Moving a parent reaches every descendant, whatever the descendants made last: a position, a
// rotation, a matrix or nothing.
TEST(Transform, ParentMovesReachEveryDescendant) {
    World::Reset();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    c->transform().SetLocalPosition({1, 0, 0});
    ExpectNear(c->transform().position(), {1, 0, 0});
    a->transform().SetLocalPosition({0, 5, 0});
    // A second move with no read in between: the descendants are already out of date, and this
    // change must still reach them.
    a->transform().SetLocalPosition({0, 6, 0});
    ExpectNear(c->transform().position(), {1, 6, 0});
    (void)c->transform().rotation();
    a->transform().SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
    // The offset (1, 0, 0) turns into (0, 1, 0) and is added to (0, 6, 0). Doubling the scale of b
    // below makes the offset 2 long, which gives (0, 8, 0).
    ExpectNear(c->transform().position(), {0, 7, 0});
    ExpectNear(c->transform().right(), {0, 1, 0});
    (void)c->transform().localToWorldMatrix();
    b->transform().SetLocalScale({2, 2, 2});
    ExpectNear(c->transform().position(), {0, 8, 0});
    // A child joining a parent that changed since anyone looked.
    a->transform().SetLocalPosition({0, 0, 0});
    GameObject* d = GameObject::Create("d");
    d->transform().SetParent(&c->transform(), false);
    d->transform().SetLocalPosition({1, 0, 0});
    // With a at the origin, c lies 2 up and d another 2 beyond it, since the scale of b applies to
    // both offsets.
    ExpectNear(d->transform().position(), {0, 4, 0});
    a->transform().SetLocalPosition({3, 0, 0});
    ExpectNear(d->transform().position(), {3, 4, 0});
    // Setting the value a transform has already changes nothing.
    const Mat4 before = d->transform().localToWorldMatrix();
    // This is the value d already has, so the matrix must keep its exact bits.
    d->transform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(SameBits(d->transform().localToWorldMatrix(), before));
    World::Reset();
}

} // namespace
} // namespace bd
