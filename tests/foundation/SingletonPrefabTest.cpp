/*
 * Checks how SingletonPrefab finds or builds its instance, with three types that differ in their
 * template: one carries the component, one has no template and one makes an object without it.
 * instance() prefers a placed component and builds only when there is none, while IsInstanced()
 * just reports what is stored. The fixture registers the templates and zeroes a build counter
 * before each test, so a test can tell a found object from a built one.
 */
#include "foundation/SingletonPrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bd {
namespace {

class Launchers final : public SingletonPrefab<Launchers> {
    BD_TYPE(Launchers, SingletonPrefab<Launchers>)
};

// Has no template at all.
class Orphan final : public SingletonPrefab<Orphan> {
    BD_TYPE(Orphan, SingletonPrefab<Orphan>)
};

// Its template makes an object without the component.
class Hollow final : public SingletonPrefab<Hollow> {
    BD_TYPE(Hollow, SingletonPrefab<Hollow>)
};

// Raised by the Launchers template on each run: 0 means the instance was found, 1 that it was
// built once.
int g_built = 0;

class SingletonPrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_built = 0;
        Resources::RegisterTemplate("Launchers", [] {
            ++g_built;
            auto* go = GameObject::Create("Launchers");
            go->AddComponent<Launchers>();
            return go;
        });
        Resources::RegisterTemplate("Hollow", [] { return GameObject::Create("Hollow"); });
    }
};

TEST_F(SingletonPrefabTest, PlacedObjectIsUsedWithoutTheTemplate) {
    auto* placed = GameObject::Create("placed")->AddComponent<Launchers>();
    EXPECT_EQ(Launchers::instance(), placed);
    EXPECT_EQ(g_built, 0);
}

TEST_F(SingletonPrefabTest, MissingInstanceIsMadeFromTheTemplateWithoutCloneSuffix) {
    Launchers* made = Launchers::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(g_built, 1);
    EXPECT_EQ(made->gameObject()->name, "Launchers");
    // The second call must return the stored object; the counter staying at 1 shows the template
    // did not run again.
    EXPECT_EQ(Launchers::instance(), made);
    EXPECT_EQ(g_built, 1);
}

TEST_F(SingletonPrefabTest, DeadInstanceIsMadeAgain) {
    Launchers* first = Launchers::instance();
    // The id is copied while the object is alive, and ids are compared later because a new object
    // could get the old address.
    uint64_t firstId = first->GetInstanceID();
    World::Destroy(first->gameObject());
    Engine::StepFrame();
    // A destroyed instance counts as none, which is what lets the next call build a second one.
    EXPECT_FALSE(Launchers::IsInstanced());
    Launchers* second = Launchers::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(g_built, 2);
}

TEST_F(SingletonPrefabTest, MissingTemplateRaisesTheInstantiateError) {
    try {
        Orphan::instance();
        // Reached only if instance() returns normally, so a silent null would fail the test too.
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot instantiate Resource: Orphan");
    }
}

TEST_F(SingletonPrefabTest, TemplateWithoutTheComponentLogsAndAnswersNull) {
    LogCapture log;
    // The template runs here but its object lacks the component, so the answer is a logged null
    // and not an exception.
    EXPECT_EQ(Hollow::instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An instance of Hollow not found."));
}

TEST_F(SingletonPrefabTest, IsInstancedNeverSearchesOrCreates) {
    GameObject::Create("placed")->AddComponent<Launchers>();
    // The placed object exists but nobody has asked for it yet, so nothing is stored.
    EXPECT_FALSE(Launchers::IsInstanced());
    EXPECT_EQ(g_built, 0);
    Launchers::instance();
    EXPECT_TRUE(Launchers::IsInstanced());
}

TEST_F(SingletonPrefabTest, InitInstanceKeepsTheStoredOne) {
    auto* a = GameObject::Create("a")->AddComponent<Launchers>();
    auto* b = GameObject::Create("b")->AddComponent<Launchers>();
    Launchers::InitInstance(a);
    {
        LogCapture log;
        // Storing the same instance twice is silent; only a different one, as with b below, is an
        // error.
        Launchers::InitInstance(a);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    LogCapture log;
    Launchers::InitInstance(b);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Another instance present!"));
    EXPECT_EQ(Launchers::instance(), a);
}

TEST_F(SingletonPrefabTest, CheckMultipleInstancesStoresTheOnlyOne) {
    auto* only = GameObject::Create("only")->AddComponent<Launchers>();
    LogCapture log;
    only->CheckMultipleInstances();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(Launchers::IsInstanced());
    EXPECT_EQ(Launchers::instance(), only);
}

TEST_F(SingletonPrefabTest, CheckMultipleInstancesWithTwoLogsAndStoresNeither) {
    auto* a = GameObject::Create("a")->AddComponent<Launchers>();
    // With two active holders there is no single one to store, so the check leaves the slot empty.
    GameObject::Create("b")->AddComponent<Launchers>();
    LogCapture log;
    a->CheckMultipleInstances();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "Multiple instances of Singleton Launchersfounded!");
    EXPECT_FALSE(Launchers::IsInstanced());
}

TEST_F(SingletonPrefabTest, CheckMultipleInstancesWithNoneLogsZero) {
    auto* a = GameObject::Create("a")->AddComponent<Launchers>();
    // The search skips inactive objects, so the count is zero even though the check is called on
    // an existing component.
    a->gameObject()->SetActive(false);
    LogCapture log;
    a->CheckMultipleInstances();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Zero instances of Singleton Launchers"));
}

} // namespace
} // namespace bd
