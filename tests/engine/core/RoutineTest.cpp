/*
 * Exercises coroutine routines that a component starts and the frame loop resumes. StartRoutine
 * runs the body up to its first wait, and each Engine::StepFrame then moves game time, real time
 * and the frame count on and resumes the routines whose wait is over. A routine can await another,
 * which forms a chain that resumes from the inside out and is stopped from the outside in. The
 * component owns its routines, so destroying or deactivating its object ends them. The test bodies
 * record progress in steps and ticks, which the tests compare after a known number of frames.
 */
#include "engine/routine/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace bd {
namespace {

class Host : public Component {
    BD_TYPE(Host, Component)
public:
    std::vector<std::string> steps;

    Routine Sequence() {
        steps.push_back("begin");
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time::frameCount));
        co_await WaitForSeconds{0.5f};
        steps.push_back("half second");
    }
    Routine RealWait() {
        co_await WaitForRealSeconds{0.1f};
        steps.push_back("real");
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine Child() {
        co_await WaitForSeconds{0.05f};
        steps.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent resumed");
    }
    // Ticks before it waits, so the count is 1 as soon as the routine starts and rises by one each
    // frame.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine Outer() {
        co_await Middle();
        steps.push_back("outer resumed");
    }
    Routine Middle() {
        co_await Forever();
        steps.push_back("middle resumed");
    }
    // Waits on a predicate that throws on its second check.
    Routine BrokenWait() {
        // The count lives in the component and the lambda holds a pointer to it, so the count
        // carries on even if the predicate itself is copied or moved.
        int* checks = &predicateChecks;
        co_await WaitUntil{[checks] {
            if (++*checks > 1) throw std::runtime_error("predicate broke");
            return false;
        }};
        steps.push_back("after broken wait");
    }
    Routine AwaitsBrokenWait() {
        co_await BrokenWait();
        steps.push_back("parent of broken wait resumed");
    }
    int ticks = 0;
    int predicateChecks = 0;
};

TEST(Routine, RunsAtOnceToFirstWaitThenFollowsFrames) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(h->Sequence());
    EXPECT_EQ(h->steps, (std::vector<std::string>{"begin"}));
    Engine::StepFrame(0.1f);
    ASSERT_EQ(h->steps.size(), 2u);
    // The wait ended inside the first frame, when the count had already gone from 0 to 1. The half
    // second starts here.
    EXPECT_EQ(h->steps[1], "frame 1");
    // Four more frames make 0.4 s, still short of 0.5; the fifth reaches it.
    for (int i = 0; i < 4; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_EQ(h->steps.size(), 2u);
    Engine::StepFrame(0.1f);
    EXPECT_EQ(h->steps.back(), "half second");
}

TEST(Routine, GameTimeWaitsStallAtTimeScaleZeroButRealTimeWaitsDoNot) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(h->Child());
    h->StartRoutine(h->RealWait());
    Time::timeScale = 0;
    // 30 steps of 1/60 make 0.5 s of real time, well past the 0.1 s wait, while scaled game time
    // stands still. The 5 steps after the scale returns to 1 make about 0.083 s, enough for the
    // child's 0.05.
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"real"}));
    Time::timeScale = 1;
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"real", "child done"}));
}

TEST(Routine, NestedRoutineResumesItsParent) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(h->Parent());
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST(Routine, StopsOnStopAndWithItsOwner) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    RoutineHandle r = h->StartRoutine(h->Forever());
    Engine::StepFrame();
    EXPECT_EQ(h->ticks, 2);
    h->StopRoutine(r);
    // A stop shows on the handle at once, with no frame in between.
    EXPECT_FALSE(r.IsRunning());
    Engine::StepFrame();
    EXPECT_EQ(h->ticks, 2);
    RoutineHandle r2 = h->StartRoutine(h->Forever());
    // Destruction is carried out at the end of the frame, so the handle is checked after one more
    // step.
    World::Destroy(h->gameObject());
    Engine::StepFrame();
    EXPECT_FALSE(r2.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST(Routine, DeactivatingTheObjectStopsItsRoutines) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    RoutineHandle r = h->StartRoutine(h->Forever());
    h->gameObject()->SetActive(false);
    EXPECT_FALSE(r.IsRunning());
}

TEST(Routine, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture cap;
    auto* h = GameObject::Create("owner")->AddComponent<Host>();
    RoutineHandle r = h->StartRoutine(h->Failing());
    Engine::StepFrame();
    // The throw happens while StepFrame resumes the routine, and it must not escape to the caller
    // of StepFrame.
    EXPECT_FALSE(r.IsRunning());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "routine broke"));
}

TEST(Routine, AThrowingWaitPredicateIsLoggedWithItsOwnerAndEndsOnlyThatRoutine) {
    LogCapture cap;
    auto* h = GameObject::Create("owner")->AddComponent<Host>();
    RoutineHandle broken = h->StartRoutine(h->AwaitsBrokenWait());
    RoutineHandle other = h->StartRoutine(h->Forever());
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame();
    EXPECT_TRUE(other.IsRunning());
    // One tick at the start and one in each of three frames: the failure next to it costs this
    // routine no turn.
    EXPECT_EQ(h->ticks, 4);
    // The failed wait ended its routine, which its parent then saw end.
    EXPECT_EQ(h->steps, (std::vector<std::string>{"parent of broken wait resumed"}));
    EXPECT_FALSE(broken.IsRunning());
    ASSERT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "predicate broke"));
    EXPECT_EQ(cap.Entries().back().context, "owner");
}

TEST(Routine, StoppingAnOuterRoutineStopsTheRoutinesItAwaitsAllTheWayDown) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    RoutineHandle outer = h->StartRoutine(h->Outer());
    Engine::StepFrame();
    EXPECT_EQ(h->ticks, 2);
    // Outer, Middle and Forever each count as a running routine, though only the first was started
    // by hand.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 3u);
    h->StopRoutine(outer);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame();
    EXPECT_EQ(h->ticks, 2);
    // Stopping is not finishing: a parent resumes when its child ends, but here neither parent may
    // run its line after the await.
    EXPECT_TRUE(h->steps.empty());
}

TEST(Routine, DeactivatingTheOwnerStopsTheWholeChain) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(h->Outer());
    h->gameObject()->SetActive(false);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    h->gameObject()->SetActive(true);
    Engine::StepFrame();
    // Only the tick from the start is there, so activating the object again doesn't revive its
    // routines.
    EXPECT_EQ(h->ticks, 1);
    EXPECT_TRUE(h->steps.empty());
}

TEST(Routine, InvokeCallsAfterGameTimeDelayAndCanBeCancelled) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    int calls = 0, other = 0;
    // With steps of 0.1 s, a delay of 0.25 is first passed in the third frame, at 0.3. The other
    // call has 0.1 as both delay and repeat interval, so it fires at 0.1, 0.2 and 0.3.
    h->Invoke(
        "Fire", [&] { ++calls; }, 0.25f);
    h->Invoke(
        "Other", [&] { ++other; }, 0.1f, 0.1f);
    EXPECT_TRUE(h->IsInvoking("Fire"));
    for (int i = 0; i < 2; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_EQ(calls, 0);
    Engine::StepFrame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h->IsInvoking("Fire"));
    EXPECT_EQ(other, 3);
    h->CancelInvoke("Other");
    Engine::StepFrame(0.1f);
    EXPECT_EQ(other, 3);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

class RefWaiter : public Component {
    BD_TYPE(RefWaiter, Component)
public:
    Ref<GameObject> other;
    bool done = false;
    // Both lambdas hold their own copy of the Ref, so the predicates have to be cleaned up
    // properly with the routine. The first wait ends once the victim is gone, and by then the
    // second condition already holds.
    Routine WaitForOther() {
        Ref<GameObject> o = other;
        auto living = [o] { return o.alive(); };
        auto gone = [o] { return !o.alive(); };
        co_await WaitWhile{living};
        co_await WaitUntil{gone};
        done = true;
    }
};

TEST(Routine, PredicateCapturingARefEndsCleanly) {
    auto* w = GameObject::Create("w")->AddComponent<RefWaiter>();
    auto* victim = GameObject::Create("victim");
    w->other = victim;
    w->StartRoutine(w->WaitForOther());
    Engine::StepFrame();
    World::Destroy(victim);
    // The first of these frames frees the victim at its end, so the waits can only see it gone
    // from the second frame on.
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame();
    EXPECT_TRUE(w->done);
}

} // namespace
} // namespace bd
