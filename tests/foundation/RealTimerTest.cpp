/*
 * Checks that RealTimer::Wait runs on unscaled time, both as a routine of its own and awaited
 * inside another.
 */
#include "foundation/RealTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class Waiter final : public Component {
    BD_TYPE(Waiter, Component)
public:
    Routine Run(float seconds) {
        co_await RealTimer::Wait(seconds);
        done = true;
    }
    bool done = false;
};

TEST(RealTimer, WaitCountsUnscaledTimeWhilePaused) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Time::timeScale = 0;
    RoutineHandle wait = w->StartRoutine(RealTimer::Wait(0.25f));
    Engine::StepFrame(0.1f);
    Engine::StepFrame(0.1f);
    EXPECT_TRUE(wait.IsRunning());
    // Two steps make 0.2 s, short of 0.25; the third makes 0.3 and ends the wait, although the
    // time scale is 0.
    Engine::StepFrame(0.1f);
    EXPECT_FALSE(wait.IsRunning());
}

TEST(RealTimer, WaitOfZeroOrLessEndsAtOnce) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    EXPECT_FALSE(w->StartRoutine(RealTimer::Wait(0)).IsRunning());
    EXPECT_FALSE(w->StartRoutine(RealTimer::Wait(-1)).IsRunning());
    w->StartRoutine(w->Run(0));
    // No frame has been stepped, so a zero wait lets the outer routine finish within StartRoutine.
    EXPECT_TRUE(w->done);
}

TEST(RealTimer, WaitServesAsAStepOfAnotherRoutine) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run(0.15f));
    Engine::StepFrame(0.1f);
    EXPECT_FALSE(w->done);
    // Three more steps bring the total to 0.4 s, well past 0.15.
    for (int i = 0; i < 3; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_TRUE(w->done);
}

} // namespace
} // namespace bd
