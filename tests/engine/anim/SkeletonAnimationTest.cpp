/*
 * Plays named skeleton animations frame by frame and checks the order and timing of their
 * callbacks. The fixture creates the component, gives it hand-made data and records events, loop
 * ends and completion in one log with frame numbers. Most tests step one frame first to start the
 * component, so playback time begins to count in frame 2.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kStep = 0.25f;

// Each entry gives name, length in seconds, its own repeat setting and its timed events. Only
// idle1 repeats by itself.
std::shared_ptr<SkeletonData> Heroine() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "heroine";
    d->animations = {
        {"ouch", 0.5f, false, {}},
        {"attack", 1.0f, false, {{0.5f, "throw"}, {1.0f, "end"}}},
        {"idle1", 1.0f, true, {{0.0f, "blink"}}},
    };
    return d;
}

// The callbacks capture this to reach the log, so a Fixture must stay where it was built and not
// be copied or moved.
struct Fixture {
    SkeletonAnimation* skel;
    std::vector<std::string> log;
    Fixture() {
        skel = GameObject::Create("heroine")->AddComponent<SkeletonAnimation>();
        skel->data = Heroine();
        skel->onEvent = [this](const std::string& a, const std::string& e) {
            log.push_back(std::to_string(Time::frameCount) + ":" + a + "." + e);
        };
        skel->onLoopComplete = [this](const std::string& a) {
            log.push_back(std::to_string(Time::frameCount) + ":" + a + " loop");
        };
        skel->onComplete = [this](const std::string& a) {
            log.push_back(std::to_string(Time::frameCount) + ":" + a + " done");
        };
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Engine::StepFrame(kStep);
    }
};

// Play comes after frame 1, so 0.5 s is reached in frame 3 and 1.0 s in frame 5. At the end the
// event comes first, then the loop report, then completion. The fifth step runs past the end and
// must add nothing.
TEST(SkeletonAnimation, PlayOnceFiresEventsThenEnds) {
    Fixture f;
    Engine::StepFrame(kStep); // starts the component
    ASSERT_TRUE(f.skel->Play("attack"));
    EXPECT_TRUE(f.skel->IsPlaying("attack"));
    f.Steps(5);
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"3:attack.throw", "5:attack.end", "5:attack loop", "5:attack done"}));
    EXPECT_FALSE(f.skel->IsPlaying());
    EXPECT_EQ(f.skel->lastAnimationName(), "attack");
}

TEST(SkeletonAnimation, OwnRepeatSettingLoopsUntilStopped) {
    Fixture f;
    Engine::StepFrame(kStep);
    f.skel->Play("idle1");
    // Eight quarter-second steps are two seconds, hence two loops of the one-second animation.
    f.Steps(8);
    EXPECT_TRUE(f.skel->IsPlaying());
    EXPECT_EQ(f.skel->completedLoops(), 2);
    // The event at time 0 fires in the first step after Play, not inside the call, which would
    // have logged frame 1.
    EXPECT_EQ(f.log.front(), "2:idle1.blink");
    f.skel->Stop();
    EXPECT_FALSE(f.skel->IsPlaying());
}

TEST(SkeletonAnimation, PlayTimesCountsLoops) {
    Fixture f;
    Engine::StepFrame(kStep);
    // The count replaces the animation's own setting, which is not to repeat. Three runs of 0.5 s
    // take six steps, so it still plays after five and finishes in frame 7.
    f.skel->Play("ouch", 3);
    f.Steps(5);
    EXPECT_TRUE(f.skel->IsPlaying());
    f.Steps(1);
    EXPECT_FALSE(f.skel->IsPlaying());
    EXPECT_EQ(f.skel->completedLoops(), 3);
    EXPECT_EQ(f.log.back(), "7:ouch done");
}

TEST(SkeletonAnimation, TimeScaleZeroHoldsIt) {
    Fixture f;
    Engine::StepFrame(kStep);
    f.skel->Play("attack");
    Time::timeScale = 0;
    f.Steps(10);
    EXPECT_TRUE(f.skel->IsPlaying());
    EXPECT_EQ(f.skel->currentTime(), 0.0f);
    EXPECT_TRUE(f.log.empty());
}

// Restarting the same animation or replacing a running one reports a start each time. A refused
// name returns false, logs a warning and reports no start, so the count stays at three.
TEST(SkeletonAnimation, EveryStartIsReportedAndAnUnknownNameIsRefused) {
    Fixture f;
    std::vector<std::string> started;
    f.skel->onStart = [&](const std::string& a) { started.push_back(a); };
    LogCapture log;
    f.skel->Play("ouch");
    f.skel->Play("ouch");
    f.skel->Play("attack");
    EXPECT_EQ(started, (std::vector<std::string>{"ouch", "ouch", "attack"}));
    // Stopped first, so the final check shows that the refused name started nothing.
    f.skel->Stop();
    EXPECT_FALSE(f.skel->Play("dance"));
    EXPECT_EQ(started.size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Skeleton animation not found: dance"));
    EXPECT_FALSE(f.skel->IsPlaying());
}

} // namespace
} // namespace bd
