/*
 * Checks how a scene load is spread over frames: steps build the new scene asleep while the old
 * one keeps running, then the two are exchanged at the end of a frame. The fixture registers a
 * one-step and a three-step scene and starts with the first active. Tests ask for a load, drive it
 * with Engine::StepFrame and follow it through the returned AsyncOperation, while small components
 * record what the objects lived through. Scene registrations, the step budget and the event log
 * are shared state, so the fixture sets them up anew before each test.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// Filled by Marker in the order of events, so a test can compare the whole sequence at once.
std::vector<std::string> g_log;

// Logs its object's waking and destruction under the object's name and counts its updates, which
// shows whether a scene is running or asleep.
class Marker : public Component {
    BD_TYPE(Marker, Component)
public:
    void Awake() override { g_log.push_back(gameObject()->name + ".Awake"); }
    void Update() override { ++updates; }
    void OnDestroy() override { g_log.push_back(gameObject()->name + ".OnDestroy"); }
    int updates = 0;
};

// Records in LateUpdate whether an object it watches still lives then.
class Watcher : public Component {
    BD_TYPE(Watcher, Component)
public:
    // LateUpdate comes after the frame's updates but before a finished load removes the old scene,
    // so on the last frame of a build the watched object is still seen alive.
    void LateUpdate() override { seenAlive.push_back(watched.alive()); }
    Ref<GameObject> watched;
    std::vector<bool> seenAlive;
};

// Asks for a load from its own Update and checks it is still whole after the call.
class Loader : public Component {
    BD_TYPE(Loader, Component)
public:
    void Update() override {
        // Without this guard the component would ask for another load on each frame it lives.
        if (asked) return;
        asked = true;
        op = SceneManager::LoadSceneAsync(target);
        wholeAfterCall =
            gameObject()->alive() && !gameObject()->IsDestroying() && gameObject()->name == "loader";
    }
    int target = 0;
    bool asked = false;
    bool wholeAfterCall = false;
    std::shared_ptr<AsyncOperation> op;
};

GameObject* MakeMarked(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Marker>();
    return go;
}

// Starts each test with scene "Old" active and a budget of 0, which runs one build step per frame
// and makes frame counts exact.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // StepBudget returns a reference to the manager's own setting, so the value is kept here
        // for TearDown to put back.
        saved = SceneManager::StepBudget();
        SceneManager::StepBudget() = 0;
        SceneManager::RegisterScene(10, "Old", [] { MakeMarked("old"); });
        SceneManager::RegisterSteppedScene(11, "New", [] {
            return std::vector<SceneManager::Step>{[] { MakeMarked("new1"); }, [] { MakeMarked("new2"); },
                                                   [] { MakeMarked("new3"); }};
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow(10));
        old = World::Find("old");
        ASSERT_TRUE(old);
        // Drops what the setup's own load logged, such as "old.Awake", so tests see their own
        // events only.
        g_log.clear();
    }
    void TearDown() override { SceneManager::StepBudget() = saved; }

    double saved = 0;
    Ref<GameObject> old;
};

TEST_F(SceneManagerTest, TheOldSceneRunsUntilTheNewOneIsBuiltAndGoesAtTheEndOfAFrame) {
    GameObject* keeper = GameObject::Create("keeper");
    // The watcher has to outlive the old scene, or it could not report on the frame that ends it.
    World::DontDestroyOnLoad(keeper);
    auto* watcher = keeper->AddComponent<Watcher>();
    watcher->watched = old.get();
    auto op = SceneManager::LoadSceneAsync("New");
    ASSERT_TRUE(op);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        Engine::StepFrame();
        progress.push_back(op->progress);
        if (frame < 2) {
            EXPECT_TRUE(old.alive());
            EXPECT_FALSE(op->isDone);
            EXPECT_EQ(SceneManager::GetActiveSceneName(), "Old");
        }
    }
    // Building fills the first 0.9 of the progress: one step of three gives 0.9 / 3 = 0.3 and two
    // give 0.6. The last tenth comes with activation.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    // The old scene ran every frame of the build, its last one included.
    EXPECT_EQ(watcher->seenAlive, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(old.alive());
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    // One more than the build steps, as the exchange of scenes counts too: 3 + 1 here, 1 + 1 for a
    // scene with a single step.
    EXPECT_EQ(op->stepCount, 4);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "New");
    // Nothing of the new scene woke before the old one was gone.
    EXPECT_EQ(g_log, (std::vector<std::string>{"old.OnDestroy", "new1.Awake", "new2.Awake", "new3.Awake"}));
    EXPECT_NE(World::Find("new3"), nullptr);
    EXPECT_EQ(World::Find("keeper"), keeper);
}

TEST_F(SceneManagerTest, AScenePreparedAheadIsPreparedOnceForItsLoadAndOtherwiseAtTheLoad) {
    std::vector<int> prepared;
    SceneManager::RegisterSteppedScene(
        12, "Ahead", [] { return std::vector<SceneManager::Step>{[] { MakeMarked("ahead"); }}; },
        [&prepared] { prepared.push_back(SceneManager::GetBuildingSceneIndex()); });
    SceneManager::PrepareScene("Ahead");
    // The name and the index lead to the same preparation, so the second call adds nothing, and an
    // unknown name is ignored.
    SceneManager::PrepareScene(12);
    SceneManager::PrepareScene("Unknown");
    EXPECT_EQ(prepared, std::vector<int>{12}) << "once, before the load, as the scene being built";
    auto op = SceneManager::LoadSceneAsync(12);
    EXPECT_EQ(prepared.size(), 1u);
    for (int frame = 0; frame < 3 && !op->isDone; ++frame)
        Engine::StepFrame();
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(op->stepCount, 2) << "preparing is no load step";

    // The next load of the scene, asked with nothing prepared, prepares it itself.
    ASSERT_TRUE(SceneManager::LoadSceneAsync(12));
    // No frame has been stepped since the call, so the preparation ran inside LoadSceneAsync. The
    // first load had used up the earlier one.
    EXPECT_EQ(prepared.size(), 2u);
}

TEST_F(SceneManagerTest, ABuildStepSeesItsOwnSceneAsTheOneBeingBuilt) {
    std::vector<int> seen;
    SceneManager::RegisterSteppedScene(12, "Probe", [&seen] {
        return std::vector<SceneManager::Step>{
            [&seen] { seen.push_back(SceneManager::GetBuildingSceneIndex()); }};
    });
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Probe"));
    EXPECT_EQ(SceneManager::GetBuildingSceneIndex(), 10) << "outside a step: the active scene";
    for (int frame = 0; frame < 3; ++frame)
        Engine::StepFrame();
    // Three frames are more than the single step needs, so one entry also shows that the step is
    // not repeated.
    EXPECT_EQ(seen, std::vector<int>{12});
    EXPECT_EQ(SceneManager::GetBuildingSceneIndex(), 12);
}

TEST_F(SceneManagerTest, AnUnbuiltSceneIsNeitherSeenNorRunByTheRunningOne) {
    SceneManager::RegisterSteppedScene(12, "Twin", [] {
        // Takes the name of the old scene's object on purpose; only the tag tells the two apart.
        return std::vector<SceneManager::Step>{[] { MakeMarked("old")->tag = "Fresh"; },
                                               [] {
                                                   // The build sees its own objects, not the old scene's.
                                                   GameObject* go = World::Find("old");
                                                   // A throw in a step does not reach the test but is
                                                   // logged as an error, so the check for zero errors
                                                   // further down is what reports a wrong lookup here.
                                                   if (!go || go->tag != "Fresh")
                                                       throw std::runtime_error(
                                                           "found the old scene's object");
                                               }};
    });
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync(12);
    Engine::StepFrame();
    EXPECT_FALSE(op->isDone);
    // The running scene finds its own object only; the built one sleeps.
    EXPECT_EQ(World::Find("old"), old.get());
    EXPECT_EQ(World::FindWithTag("Fresh"), nullptr);
    // Even a search that includes inactive objects skips the scene being built; otherwise it would
    // find two markers.
    EXPECT_EQ(World::FindObjectsOfType<Marker>(true).size(), 1u);
    GameObject* fresh = nullptr;
    // The world's raw object list does include the sleeping objects, so the new one is found by
    // walking it.
    for (auto& go : World::Get().Objects())
        if (go->tag == "Fresh") fresh = go.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<Marker>()->updates, 0);
    EXPECT_FALSE(fresh->GetComponent<Marker>()->isActiveAndEnabled());
    Engine::StepFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(World::FindWithTag("Fresh"), fresh);
    Engine::StepFrame();
    // The exchange came at the end of the second frame, after its updates, so this third frame is
    // the first in which the new object updates.
    EXPECT_EQ(fresh->GetComponent<Marker>()->updates, 1);
}

TEST_F(SceneManagerTest, ALoadAskedFromACallbackNeverFreesTheCallerDuringIt) {
    GameObject* go = GameObject::Create("loader");
    auto* loader = go->AddComponent<Loader>();
    loader->target = 11;
    Ref<GameObject> caller(go);
    Engine::StepFrame();
    // The loader can still be read after this frame: the new scene needs three steps at one per
    // frame, so its own scene is not yet gone.
    EXPECT_TRUE(loader->asked);
    EXPECT_TRUE(loader->wholeAfterCall);
    ASSERT_TRUE(loader->op);
    // The loader goes with its scene: the load is followed through a copy of its handle.
    const std::shared_ptr<AsyncOperation> op = loader->op;
    // Stops when either the load is done or the caller is gone; the frame limit turns a stuck load
    // into a failure instead of an endless loop.
    for (int frames = 0; !op->isDone && caller.alive(); ++frames) {
        ASSERT_LT(frames, 600) << "the scene load neither finished nor took its caller within 600 frames";
        Engine::StepFrame();
    }
    // It went with its scene, at the end of the frame the new scene was ready.
    EXPECT_FALSE(caller.alive());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "New");
}

TEST_F(SceneManagerTest, ABuiltSceneWaitsAtNinetyPercentWhileActivationIsHeld) {
    auto op = SceneManager::LoadSceneAsync(11);
    // Set before the first frame is stepped, so the load cannot activate on its own.
    op->allowSceneActivation = false;
    for (int i = 0; i < 6; ++i)
        Engine::StepFrame();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(old.alive());
    // Three frames build and three more wait, and the old scene updates in all six.
    EXPECT_GT(old->GetComponent<Marker>()->updates, 5);
    op->allowSceneActivation = true;
    // Everything is built already, so a single frame is enough once activation is allowed.
    Engine::StepFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(old.alive());
}

TEST_F(SceneManagerTest, AFailingStepIsLoggedAndTheLoadGoesOn) {
    SceneManager::RegisterSteppedScene(13, "Broken", [] {
        return std::vector<SceneManager::Step>{[] { throw std::runtime_error("bad template"); },
                                               [] { MakeMarked("after"); }};
    });
    // Has to exist before the frames are stepped, since the step fails inside StepFrame.
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Broken");
    for (int i = 0; i < 3 && !op->isDone; ++i)
        Engine::StepFrame();
    EXPECT_TRUE(op->isDone);
    // The message joins the scene's name with the text of the exception.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene Broken failed to build: bad template"));
    EXPECT_NE(World::Find("after"), nullptr);
}

TEST_F(SceneManagerTest, AFrameRunsFurtherStepsWhileItsBudgetLasts) {
    // Far more than three tiny steps need, so the whole build and the exchange fit in one frame.
    SceneManager::StepBudget() = 10.0;
    auto op = SceneManager::LoadSceneAsync(11);
    Engine::StepFrame();
    EXPECT_TRUE(op->isDone);
    // Such short steps may measure close to zero, so the time is only checked not to be negative.
    EXPECT_GE(op->longestStep, 0);
    EXPECT_NE(World::Find("new2"), nullptr);
}

// However slow the steps, the frames a load takes follow the budget's rule, not the clock, unless
// the budget is a time.
TEST_F(SceneManagerTest, TheDefaultBudgetRunsEveryStepInOneFrameHoweverSlowTheSteps) {
    SceneManager::SetStepHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); });
    struct Case {
        double budget;
        int frames;
    };
    // With no limit the slow steps share one frame. A budget of 0 allows one step per frame, and
    // 0.001 is used up by the first 3 ms sleep, so both take three frames.
    for (const Case& c : {Case{SceneManager::kEveryStep, 1}, Case{0, 3}, Case{0.001, 3}}) {
        SCOPED_TRACE(c.budget);
        // Returns to scene "Old", so that each case starts from the same state as the first.
        ASSERT_TRUE(SceneManager::LoadSceneNow(10));
        SceneManager::StepBudget() = c.budget;
        auto op = SceneManager::LoadSceneAsync(11);
        int frames = 0;
        while (!op->isDone && frames < 10) {
            Engine::StepFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
    // The hook belongs to the manager, not to this test, and would slow later loads if left in
    // place.
    SceneManager::SetStepHook(nullptr);
    // As the program starts: every step in one frame, no hook.
    SceneManager::ClearScenes();
    EXPECT_EQ(SceneManager::StepBudget(), SceneManager::kEveryStep);
}

TEST_F(SceneManagerTest, LoadsAskedTogetherFollowInTurn) {
    auto first = SceneManager::LoadSceneAsync(11);
    auto second = SceneManager::LoadSceneAsync(10);
    int frames = 0;
    while (!second->isDone && frames < 20) {
        Engine::StepFrame();
        ++frames;
        if (!first->isDone) {
            // A queued load makes no progress until the one ahead of it is done.
            EXPECT_FLOAT_EQ(second->progress, 0);
        }
    }
    EXPECT_TRUE(first->isDone);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Old");
    // Three frames for the steps of "New" and one for the single step of "Old"; the exchanges take
    // no frames of their own.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(World::Find("new1"), nullptr);
    // Built anew by the second load: the fixture's first "old" went when "New" took over.
    EXPECT_NE(World::Find("old"), nullptr);
}

} // namespace
} // namespace bd
