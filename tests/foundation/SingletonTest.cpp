#include "foundation/Singleton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class Keeper final : public Singleton<Keeper> {
    BD_TYPE(Keeper, Singleton<Keeper>)
};

TEST(Singleton, AbsentUntilAnObjectExistsThenFound) {
    EXPECT_EQ(Keeper::instance(), nullptr);
    EXPECT_EQ(Keeper::instance(), nullptr);
    auto* k = GameObject::Create("keeper")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), k);
}

TEST(Singleton, NeverCreatesAnObject) {
    size_t before = World::Get().ObjectCount();
    EXPECT_EQ(Keeper::instance(), nullptr);
    EXPECT_EQ(World::Get().ObjectCount(), before);
}

TEST(Singleton, DestroyedInstanceCountsAsAbsentAndIsSearchedAgain) {
    auto* first = GameObject::Create("first")->AddComponent<Keeper>();
    ASSERT_EQ(Keeper::instance(), first);
    World::Destroy(first->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(Keeper::instance(), nullptr);
    auto* second = GameObject::Create("second")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), second);
}

TEST(Singleton, CheckMultipleInstancesReportsASecondObject) {
    auto* a = GameObject::Create("a")->AddComponent<Keeper>();
    {
        LogCapture log;
        a->CheckMultipleInstances();
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    GameObject::Create("b")->AddComponent<Keeper>();
    LogCapture log;
    a->CheckMultipleInstances();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "Multiple instances of Singleton Keeper founded!");
}

} // namespace
} // namespace bd
