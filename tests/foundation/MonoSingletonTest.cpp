/*
 * Checks how MonoSingleton finds, makes and gives up its instance, using an empty Tracker type.
 * Instance() returns a placed component or makes one; once that object is destroyed it answers
 * null until World::Reset.
 */
#include "foundation/MonoSingleton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class Tracker final : public MonoSingleton<Tracker> {
    BD_TYPE(Tracker, MonoSingleton<Tracker>)
};

TEST(MonoSingleton, MissingInstanceIsMadeOnAKeptObjectNamedAfterTheType) {
    Tracker* t = Tracker::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name, "Tracker");
    EXPECT_TRUE(t->gameObject()->keepOnLoad());
    EXPECT_EQ(Tracker::Instance(), t);
}

TEST(MonoSingleton, PlacedObjectIsFound) {
    auto* placed = GameObject::Create("placed")->AddComponent<Tracker>();
    EXPECT_EQ(Tracker::Instance(), placed);
}

TEST(MonoSingleton, AfterDestructionStaysAbsentForTheRun) {
    Tracker* t = Tracker::Instance();
    World::Destroy(t->gameObject());
    Engine::StepFrame();
    // Counted after the frame step that follows Destroy, so an equal count later shows that the
    // call made no object.
    size_t before = World::Get().ObjectCount();
    EXPECT_EQ(Tracker::Instance(), nullptr);
    EXPECT_EQ(World::Get().ObjectCount(), before);
    // Even a component added by hand is not picked up after the destruction.
    GameObject::Create("late")->AddComponent<Tracker>();
    EXPECT_EQ(Tracker::Instance(), nullptr);
}

TEST(MonoSingleton, WorldResetStartsANewRun) {
    Tracker* t = Tracker::Instance();
    World::Destroy(t->gameObject());
    Engine::StepFrame();
    ASSERT_EQ(Tracker::Instance(), nullptr);
    World::Reset();
    EXPECT_NE(Tracker::Instance(), nullptr);
}

} // namespace
} // namespace bd
