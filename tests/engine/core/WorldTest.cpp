/*
 * Checks the life of objects and components: the order of callbacks, creation and destruction
 * during a frame, searches, scene changes, templates and messages. Recorder components write each
 * callback into one shared list, which tests clear before the part they measure. Engine::StepFrame
 * drives it all: it runs Start, Update and LateUpdate as separate passes over the components and
 * frees destroyed objects at the end. Awake and OnEnable don't wait for a frame; they run as soon
 * as a component is attached to an active object, or when its object first becomes active.
 */
#include "engine/core/World.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bd {
namespace {

std::vector<std::string> g_calls;

// Writes its tag and the callback's name for each call, so one list shows both the order of the
// callbacks and the order of the components.
class Recorder : public Component {
    BD_TYPE(Recorder, Component)
public:
    explicit Recorder(std::string tag = "") : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
    std::string tag_;
};

// Makes a single object from inside the update pass; the flag keeps later frames from adding more.
class Spawner : public Component {
    BD_TYPE(Spawner, Component)
public:
    void Update() override {
        if (!done) {
            done = true;
            GameObject::Create("late")->AddComponent<Recorder>("late");
        }
    }
    bool done = false;
};

class Thrower : public Component {
    BD_TYPE(Thrower, Component)
public:
    void Update() override { throw std::runtime_error("boom in update"); }
};

class SelfDestroyer : public Component {
    BD_TYPE(SelfDestroyer, Component)
public:
    void Update() override {
        World::Destroy(gameObject());
        stillAliveInFrame = gameObject()->alive();
    }
    bool stillAliveInFrame = false;
};

TEST(World, CallOrderFollowsCreationThenAttachOrder) {
    g_calls.clear();
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a1");
    a->AddComponent<Recorder>("a2");
    GameObject::Create("b")->AddComponent<Recorder>("b1");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable",
                                                 "b1.Awake", "b1.OnEnable"}));
    g_calls.clear();
    Engine::StepFrame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a1.Start", "a2.Start", "b1.Start", "a1.Update", "a2.Update",
                                        "b1.Update", "a1.LateUpdate", "a2.LateUpdate", "b1.LateUpdate"}));
    // A component added later to the older object still takes its object's turn, after its others.
    a->AddComponent<Recorder>("a3");
    // Clearing here drops a3's Awake and OnEnable, which ran inside AddComponent, and leaves only
    // what the frame does.
    g_calls.clear();
    Engine::StepFrame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a3.Start", "a1.Update", "a2.Update", "a3.Update", "b1.Update",
                                        "a1.LateUpdate", "a2.LateUpdate", "a3.LateUpdate", "b1.LateUpdate"}));
}

TEST(World, ObjectMadeDuringFrameStartsNextFrame) {
    g_calls.clear();
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Engine::StepFrame();
    // The new object is woken inside AddComponent but takes no part in the running frame, not even
    // in the LateUpdate pass that comes after its creation.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_calls.clear();
    Engine::StepFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

class Changer : public Component {
    BD_TYPE(Changer, Component)
public:
    void Update() override {
        if (change) change();
        // Cleared after the call, so the change happens once and the function isn't destroyed
        // while it is still running.
        change = nullptr;
    }
    std::function<void()> change;
};

// What an earlier component changes during the update pass holds for the later ones of the same pass,
// and the frame after it.
TEST(World, ChangesMadeDuringThePassHoldForTheRestOfIt) {
    // One change to b or b1, made by the object updated just before them. The before step is
    // optional and prepares the state a frame earlier; during makes the change inside the pass.
    // The two lists are the Update calls expected in that frame and in the one after.
    struct Case {
        const char* change;
        std::function<void(GameObject*b, Recorder*b1)> before, during;
        std::vector<std::string> updates, next;
    };
    const std::vector<Case> cases = {
        {"a later object activated",
         [](GameObject* b, Recorder*) { b->SetActive(false); },
         [](GameObject* b, Recorder*) { b->SetActive(true); },
         {"b1.Update", "c1.Update"},
         {"b1.Update", "c1.Update"}},
        {"a later object deactivated",
         nullptr,
         [](GameObject* b, Recorder*) { b->SetActive(false); },
         {"c1.Update"},
         {"c1.Update"}},
        {"a later component destroyed",
         nullptr,
         [](GameObject*, Recorder* b1) { World::Destroy(b1); },
         {"c1.Update"},
         {"c1.Update"}},
        {"a later component disabled",
         nullptr,
         [](GameObject*, Recorder* b1) { b1->SetEnabled(false); },
         {"c1.Update"},
         {"c1.Update"}},
        {"nothing",
         nullptr,
         [](GameObject*, Recorder*) {},
         {"b1.Update", "c1.Update"},
         {"b1.Update", "c1.Update"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        // All cases share one test and reuse the same object names, so each needs an empty world.
        World::Reset();
        auto* changer = GameObject::Create("a")->AddComponent<Changer>();
        GameObject* b = GameObject::Create("b");
        auto* b1 = b->AddComponent<Recorder>("b1");
        GameObject::Create("c")->AddComponent<Recorder>("c1");
        // Gets Start out of the way for b1 and c1. That matters in the activation case: b1 has
        // already started, so it can be updated in the very pass that activates it.
        Engine::StepFrame();
        if (k.before) k.before(b, b1);
        Engine::StepFrame();
        changer->change = [&] { k.during(b, b1); };
        // Runs one frame and keeps only the Update calls. The dot in the suffix matters, as
        // \"b1.LateUpdate\" also ends with \"Update\".
        auto updates = [] {
            g_calls.clear();
            Engine::StepFrame();
            std::vector<std::string> out;
            for (const std::string& c : g_calls)
                if (c.ends_with(".Update")) out.push_back(c);
            return out;
        };
        // The order of these two calls counts: the first runs the frame with the change, the
        // second the frame after it.
        EXPECT_EQ(updates(), k.updates);
        EXPECT_EQ(updates(), k.next);
    }
}

TEST(World, FrameCountStartsAtOne) {
    // Relies on the count being back at 0 when the test starts.
    EXPECT_EQ(Time::frameCount, 0);
    Engine::StepFrame();
    EXPECT_EQ(Time::frameCount, 1);
}

TEST(World, DestroyTakesEffectAtEndOfFrame) {
    auto* go = GameObject::Create("victim");
    // Never destroyed by name: it has to go because its parent does.
    auto* child = GameObject::Create("child", &go->transform());
    auto* d = go->AddComponent<SelfDestroyer>();
    // Refs are used because the objects are freed during the step; a Ref then answers null, where
    // a plain pointer would dangle.
    Ref<GameObject> ref(go), childRef(child);
    Ref<SelfDestroyer> comp(d);
    Engine::StepFrame();
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(childRef.alive());
    EXPECT_FALSE(comp.alive());
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

TEST(World, DestroyedObjectStillLivesUntilFrameEndButStopsUpdating) {
    g_calls.clear();
    auto* go = GameObject::Create("x");
    go->AddComponent<Recorder>("x");
    Engine::StepFrame();
    g_calls.clear();
    World::Destroy(go);
    // Destroy only marks the object. It stays readable until the end of the next frame, which
    // skips its Update and calls OnDisable and then OnDestroy.
    EXPECT_TRUE(go->alive());
    EXPECT_TRUE(go->IsDestroying());
    Engine::StepFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
}

TEST(World, SelfDestroyInsideOwnCallbackIsSafe) {
    auto* go = GameObject::Create("self");
    auto* d = go->AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> r(d);
    // Start runs first, Update destroys; the flag is read before the frame ends.
    Engine::StepFrame();
    EXPECT_FALSE(r.alive());
}

TEST(World, ExceptionInCallbackIsLoggedWithObjectNameAndFrameGoesOn) {
    LogCapture cap;
    g_calls.clear();
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>("good");
    g_calls.clear();
    Engine::StepFrame();
    ASSERT_EQ(cap.Count(LogLevel::Error), 1);
    // The message is the exception's own text, and the context is the name of the object whose
    // component threw.
    EXPECT_EQ(cap.Entries()[0].message, "boom in update");
    EXPECT_EQ(cap.Entries()[0].context, "bad");
    // The throwing object was made first and so is updated first; the call on \"good\" shows that
    // the pass went on after it.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "good.Update"), g_calls.end());
}

TEST(World, InactiveObjectsGetNoCallbacksUntilActivated) {
    g_calls.clear();
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child's own active flag is never touched. It counts as inactive because its parent is,
    // and that holds back even Awake.
    auto* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    Engine::StepFrame();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    // Only the parent was switched off, yet the child's component is disabled at once, with no
    // frame needed.
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST(World, FindByTypeNameTagAndPath) {
    auto* a = GameObject::Create("Root");
    auto* b = GameObject::Create("Child", &a->transform());
    b->tag = "Player";
    b->AddComponent<Recorder>("r");
    EXPECT_EQ(World::Find("Child"), b);
    EXPECT_EQ(World::Find("Root/Child"), b);
    // A leading slash ties the path to the top level, and Child has a parent.
    EXPECT_EQ(World::Find("/Child"), nullptr);
    EXPECT_EQ(World::FindWithTag("Player"), b);
    EXPECT_EQ(World::FindObjectOfType<Recorder>()->gameObject(), b);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    EXPECT_EQ(std::string(Recorder::StaticType().name), "Recorder");
    b->SetActive(false);
    // Searches skip inactive objects unless true is passed; the child search below follows the
    // same rule.
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(World::FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

class DerivedRecorder final : public Recorder {
    BD_TYPE(DerivedRecorder, Recorder)
};

TEST(World, SearchByTypeFindsComponentsHoweverAttachedAndForgetsFreedOnes) {
    // Holds only if no Recorder is left over from an earlier test.
    EXPECT_EQ(World::FindObjectOfType<Recorder>(true), nullptr);
    Resources::RegisterTemplate("Test/Derived", [] {
        auto* root = GameObject::Create("D");
        root->AddComponent<DerivedRecorder>();
        return root;
    });
    GameObject* clone = Resources::Instantiate("Test/Derived");
    ASSERT_NE(clone, nullptr);
    // A derived component is found by its base type.
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), clone->GetComponent<Recorder>());
    auto* plain = GameObject::Create("plain");
    plain->AddComponent<Recorder>("p");
    // One is the DerivedRecorder on the clone and the other the plain Recorder, so a search by
    // base type collects both.
    EXPECT_EQ(World::FindObjectsOfType<Recorder>().size(), 2u);
    World::Destroy(clone);
    Engine::StepFrame();
    // Passing true rules out that the component is merely inactive; it must have left the search
    // altogether.
    EXPECT_EQ(World::FindObjectOfType<DerivedRecorder>(true), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Recorder>()->gameObject(), plain);
    World::Destroy(plain);
    Engine::StepFrame();
    EXPECT_EQ(World::FindObjectOfType<Recorder>(true), nullptr);
    // Derived components come and go through the base type as well, so its count must return to 0
    // once both are freed. The object made next must then be found by the base type again.
    EXPECT_EQ(Recorder::StaticType().live, 0);
    GameObject::Create("again")->AddComponent<DerivedRecorder>();
    EXPECT_NE(World::FindObjectOfType<Recorder>(), nullptr);
}

TEST(World, AsyncSceneReplaceKeepsOnlyKeptObjects) {
    SceneManager::RegisterScene(0, "Root", [] { GameObject::Create("rootThing"); });
    SceneManager::RegisterScene(1, "Level", [] { GameObject::Create("levelThing"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    auto* keeper = GameObject::Create("keeper");
    World::DontDestroyOnLoad(keeper);
    Ref<GameObject> rootThing(World::Find("rootThing"));
    ASSERT_TRUE(rootThing.alive());
    int loaded = -1;
    // The listener is told the index of the loaded scene, 1 for Level; -1 would mean that it never
    // ran.
    SceneManager::AddSceneLoadedListener([&](int i, const std::string&) { loaded = i; });
    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(op);
    float lastProgress = -1;
    int frames = 0;
    // The limit of 100 frames keeps a load that never finishes from hanging the run. The load is
    // then expected to need exactly one frame.
    while (!op->isDone && frames < 100) {
        Engine::StepFrame();
        EXPECT_GE(op->progress, lastProgress);
        lastProgress = op->progress;
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
    // Only the object marked with DontDestroyOnLoad outlives the change; the old scene's own
    // object is gone once the load is done.
    EXPECT_FALSE(rootThing.alive());
    EXPECT_NE(World::Find("levelThing"), nullptr);
    EXPECT_EQ(World::Find("keeper"), keeper);
    // No scene is registered under 99, so there is no operation to wait for.
    EXPECT_EQ(SceneManager::LoadSceneAsync(99), nullptr);
}

// Copies what it can see at the moment of Awake. The seen values start at -1, which differs from a
// speed of 0 or no children and so shows when Awake never ran.
class Configured : public Component {
    BD_TYPE(Configured, Component)
public:
    void Awake() override {
        seenSpeed = speed;
        seenChild = transform().childCount();
    }
    float speed = 0;
    float seenSpeed = -1;
    int seenChild = -1;
};

TEST(Resources, TemplateClonesAreNamedAndAwakeAfterTheTreeIsBuilt) {
    Resources::RegisterTemplate("FX/Spark", [] {
        auto* root = GameObject::Create("Spark");
        // Outside a template, AddComponent would run Awake right here and see a speed of 0 and no
        // children. During Instantiate, Awake is held back until the template has returned, so it
        // sees 7 and 1.
        root->AddComponent<Configured>()->speed = 7;
        GameObject::Create("Glow", &root->transform());
        root->transform().SetPosition({1, 2, 3});
        return root;
    });
    GameObject* a = Resources::Instantiate("FX/Spark");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "Spark(Clone)");
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
    auto* c = a->GetComponent<Configured>();
    EXPECT_EQ(c->seenSpeed, 7);
    EXPECT_EQ(c->seenChild, 1);
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* b = Resources::Instantiate("FX/Spark", Vec3{5, 5, 0}, Quat::Identity(), &parent->transform());
    EXPECT_EQ(b->transform().parent(), &parent->transform());
    // The position given to Instantiate is in world space: under a parent at (10, 0, 0) it stays
    // (5, 5, 0) and isn't added to the parent's.
    EXPECT_EQ(b->transform().position(), Vec3(5, 5, 0));
    EXPECT_EQ(Resources::Instantiate("FX/Missing"), nullptr);
}

TEST(Resources, ATemplateThatThrowsHalfWayLeavesNothingBehind) {
    auto* holder = GameObject::Create("holder");
    Resources::RegisterTemplate("FX/Broken", [holder] {
        auto* root = GameObject::Create("Half");
        root->AddComponent<Recorder>("half");
        GameObject::Create("HalfChild", &root->transform());
        // One piece hung under an object of the scene.
        GameObject::Create("Stray", &holder->transform());
        throw std::runtime_error("no sprite");
        // Never reached, but it gives the lambda its return type of GameObject*.
        return root;
    });
    g_calls.clear();
    // Taken after the holder was made, so the count must come back to exactly this number although
    // three objects were created before the throw.
    const size_t before = World::Get().ObjectCount();
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("FX/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template FX/Broken failed: no sprite"));
    EXPECT_EQ(World::Get().ObjectCount(), before);
    EXPECT_EQ(holder->transform().childCount(), 0);
    Engine::StepFrame();
    // Nothing of it ever woke.
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(World::Find("Half"), nullptr);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

// Adds the object's name and the message to a list owned by the test; out has to be set before the
// first message arrives.
class MessageLog final : public Component {
    BD_TYPE(MessageLog, Component)
public:
    std::vector<std::string>* out = nullptr;
    void OnMessage(std::string_view name) override {
        out->push_back(gameObject()->name + ":" + std::string(name));
    }
};

TEST(GameObjectMessage, ANamedMessageGoesToTheObjectAndUpThroughItsParents) {
    std::vector<std::string> got;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    GameObject* other = GameObject::Create("other", &root->transform());
    for (GameObject* go : {root, leaf, other})
        go->AddComponent<MessageLog>()->out = &got;
    leaf->SendMessageUpwards("OnBorder");
    // mid has no receiver and is simply passed over on the way up, and other, which hangs under
    // root but not above leaf, hears nothing.
    EXPECT_EQ(got, (std::vector<std::string>{"leaf:OnBorder", "root:OnBorder"}));
    got.clear();
    root->GetComponent<MessageLog>()->SetEnabled(false);
    mid->SendMessageUpwards("OnBorder"); // no receiver on mid itself; root's is disabled
    EXPECT_TRUE(got.empty());
    World::Destroy(root);
}

} // namespace
} // namespace bd
