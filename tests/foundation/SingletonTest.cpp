/*
 * Checks that Singleton only searches the world for its instance and never creates one, and that
 * it reports a second holder. The tests centre on misses: after a null answer, the next call has
 * to notice any change that makes a component findable. The table in the last test walks through
 * four such changes, each starting from a reset world.
 */
#include "foundation/Singleton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bd {
namespace {

class Keeper final : public Singleton<Keeper> {
    BD_TYPE(Keeper, Singleton<Keeper>)
};

TEST(Singleton, AbsentUntilAnObjectExistsThenFound) {
    EXPECT_EQ(Keeper::instance(), nullptr);
    // Asked twice on purpose: a remembered miss must neither change the answer nor hide the object
    // added next.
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
        // The scope ends this capture, so the one opened after b is added counts its errors from
        // zero.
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

// After a miss, each change that makes an instance findable is seen at once.
TEST(Singleton, AMissIsSearchedAgainOnceSomethingCouldBeFound) {
    struct Case {
        const char* change;
        // Sets up an object that cannot be found yet, checks the miss, applies the change and
        // returns the expected instance.
        std::function<Keeper*()> make;
    };
    const std::vector<Case> cases = {
        {"a component added to an existing object",
         [] {
             GameObject* go = GameObject::Create("plain");
             // The object is already there when the search misses, so only adding the component
             // can make the next one succeed.
             EXPECT_EQ(Keeper::instance(), nullptr);
             return go->AddComponent<Keeper>();
         }},
        {"an inactive holder activated",
         [] {
             GameObject* go = GameObject::Create("off");
             go->SetActive(false);
             auto* k = go->AddComponent<Keeper>();
             EXPECT_EQ(Keeper::instance(), nullptr);
             go->SetActive(true);
             return k;
         }},
        {"a holder moved out of an inactive parent",
         [] {
             GameObject* parent = GameObject::Create("parent");
             parent->SetActive(false);
             GameObject* child = GameObject::Create("child");
             child->transform().SetParent(&parent->transform(), false);
             auto* k = child->AddComponent<Keeper>();
             EXPECT_EQ(Keeper::instance(), nullptr);
             // The child itself was never switched off. Leaving the inactive parent is enough to
             // make it findable, with no SetActive call involved.
             child->transform().SetParent(nullptr, false);
             return k;
         }},
        {"a staged scene committed",
         [] {
             World::Stage stage = World::Get().NewStage(3);
             World::Get().BeginStaging(stage);
             auto* k = GameObject::Create("staged")->AddComponent<Keeper>();
             World::Get().EndStaging(stage);
             // Ending the staging is not enough: the object stays out of searches until its stage
             // is committed.
             EXPECT_EQ(Keeper::instance(), nullptr);
             World::Get().CommitStage(stage);
             return k;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Removes the instance left by the previous case, which would otherwise be found before
        // the change under test.
        World::Reset();
        ASSERT_EQ(Keeper::instance(), nullptr);
        Keeper* k = c.make();
        EXPECT_EQ(Keeper::instance(), k);
    }
}

} // namespace
} // namespace bd
