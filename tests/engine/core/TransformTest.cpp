#include "engine/core/World.h"

#include <gtest/gtest.h>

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
    ExpectNear(c->transform().position(), {10, 2, 0});
    ExpectNear(c->transform().right(), {0, 1, 0});
    ExpectNear(c->transform().up(), {-1, 0, 0});
    c->transform().SetPosition({10, 4, 0});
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
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 1, 0});
    ExpectNear(b->transform().localPosition(), {-4, -4, 0});
    auto* c = GameObject::Create("c");
    c->transform().SetPosition({1, 1, 0});
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().position(), {6, 6, 0});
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
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

} // namespace
} // namespace bd
