/*
 * Adds components of a small test type to objects and checks which one the static Instance()
 * returns: null at first, then the newest, and null after the object of one of them is destroyed.
 */
#include "foundation/InstanceComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class Panel final : public InstanceComponent<Panel> {
    BD_TYPE(Panel, InstanceComponent<Panel>)
};

TEST(InstanceComponent, RegistersWhenCreated) {
    EXPECT_EQ(Panel::Instance(), nullptr);
    auto* p = GameObject::Create("panel")->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), p);
}

TEST(InstanceComponent, NewestWinsAndTheSecondIsReported) {
    auto* a = GameObject::Create("A")->AddComponent<Panel>();
    LogCapture log;
    auto* b = GameObject::Create("B")->AddComponent<Panel>();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "Panel allready exist");
    // The context is the object holding the earlier component, not the new one.
    EXPECT_EQ(log.Entries()[0].context, "A");
    EXPECT_EQ(Panel::Instance(), b);
    (void)a;
}

TEST(InstanceComponent, DestroyingAnyObjectClearsTheRegistry) {
    auto* a = GameObject::Create("A")->AddComponent<Panel>();
    GameObject::Create("B")->AddComponent<Panel>();
    // B holds the registered panel and stays alive; destroying A still empties the registry.
    World::Destroy(a->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(Panel::Instance(), nullptr);
}

} // namespace
} // namespace bd
