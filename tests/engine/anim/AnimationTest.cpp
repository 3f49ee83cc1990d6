/*
 * Plays clips in fixed quarter-second frames and checks the poses, events and play states that
 * come out. Tracks and events go into a clip, the clip goes to an Animation component, and
 * stepping the engine carries its values to transforms, bound setters and event handlers. The
 * world, the frame counter and the time scale are global, so a test that changes the scale puts it
 * back and the table-driven test resets the world for each case.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// A quarter is exact in binary floating point, so repeated steps land precisely on 0.5 and 1.0.
// The exact comparisons and the events placed on those times depend on this.
constexpr float kStep = 0.25f;

void Steps(int n) {
    for (int i = 0; i < n; ++i)
        Engine::StepFrame(kStep);
}

// Moves x from 0 to 2 in one second, so one kStep frame at normal speed adds 0.5. The expected
// positions in these tests follow from that.
std::shared_ptr<AnimationClip> Slide(WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>("Slide", 1.0f, wrap);
    clip->LocalPosition("", {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}});
    return clip;
}

// Hello clip: a one-second slide that plays by itself when the object starts.
TEST(Animation, HelloClipPlaysOnStartAndHoldsItsEnd) {
    GameObject* go = GameObject::Create("slider");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Slide()); // the first clip is the default one
    std::vector<float> xs;
    // Four frames use up the one-second clip; the fifth shows that x stays at 2 and does not
    // spring back.
    for (int i = 0; i < 5; ++i) {
        Engine::StepFrame(kStep);
        xs.push_back(go->transform().localPosition().x);
    }
    // Frame 1 starts the clip and advances it by that frame's time.
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f, 2.0f}));
    EXPECT_FALSE(anim->IsPlaying());
}

// Logs each event as frame:name. With Loop, frame 4 lands on 1.0 and fires both the end event and
// the begin event of the next pass. With PingPong, the end fires once at the turn, then mid fires
// on the way back in frame 6 and begin in frame 8.
TEST(Animation, EventsFireWhenPlaybackPassesThem) {
    struct Case {
        WrapMode wrap;
        int frames;
        std::vector<std::string> expected;
    } cases[] = {
        // The clip starts in frame 1, so its time-0 event fires then.
        {WrapMode::Once, 6, {"1:begin", "2:mid", "4:end"}},
        {WrapMode::Loop, 8, {"1:begin", "2:mid", "4:end", "4:begin", "6:mid", "8:end", "8:begin"}},
        {WrapMode::PingPong, 8, {"1:begin", "2:mid", "4:end", "6:mid", "8:begin"}},
    };
    for (const Case& c : cases) {
        // Starts every case from an empty world, so the previous case's object no longer plays and
        // the expected frame numbers count from 1 again.
        World::Reset();
        auto clip = Slide(c.wrap);
        clip->AddEvent(0.0f, "begin").AddEvent(0.5f, "mid").AddEvent(1.0f, "end");
        auto* anim = GameObject::Create("a")->AddComponent<Animation>();
        anim->AddClip(clip);
        std::vector<std::string> log;
        anim->onAnyEvent = [&](const AnimationEvent& e) {
            log.push_back(std::to_string(Time::frameCount) + ":" + e.name);
        };
        Steps(c.frames);
        EXPECT_EQ(log, c.expected) << static_cast<int>(c.wrap);
    }
}

// The handler is chosen by event name and gets the whole event with its parameters. Four frames
// cover the Once clip, which passes 0.5 a single time, so one call is expected.
TEST(Animation, NamedHandlersReceiveTheirEvents) {
    auto clip = Slide();
    clip->AddEvent(AnimationEvent{0.5f, "OnFlightDown", "plane", 2.0f, 3});
    auto* anim = GameObject::Create("plane")->AddComponent<Animation>();
    anim->AddClip(clip);
    AnimationEvent got;
    int calls = 0;
    anim->OnEvent("OnFlightDown", [&](const AnimationEvent& e) {
        got = e;
        ++calls;
    });
    Steps(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.stringParameter, "plane");
    EXPECT_EQ(got.intParameter, 3);
}

TEST(Animation, SpriteFramesAndColoursGoThroughSetters) {
    auto clip = std::make_shared<AnimationClip>("Fly", 0.75f, WrapMode::Loop);
    clip->FrameSequence("frame", 0, 2, 4.0f); // frames 0, 1, 2 at 0, 0.25, 0.5
    clip->ColorTrack("color", {{0.0f, Color{1, 1, 1, 1}}, {0.5f, Color{1, 1, 1, 0}}});
    auto* anim = GameObject::Create("sprite")->AddComponent<Animation>();
    anim->AddClip(clip);
    // -1 is not a frame of the sequence, so it would show up in the list if the setter had not
    // been called.
    int frame = -1;
    Color color;
    anim->BindInt("frame", [&](int f) { frame = f; });
    anim->BindColor("color", [&](const Color& c) { color = c; });
    std::vector<int> frames;
    // Clip times after the steps are 0.25, 0.5, 0.75 and 1.0. The third reaches the 0.75 s length
    // and wraps to 0, the fourth wraps to 0.25, which gives frames 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        Engine::StepFrame(kStep);
        frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_FLOAT_EQ(color.a, 0.5f); // 1.0 s is 0.25 s into the second loop
}

TEST(Animation, TimeScaleZeroHoldsClips) {
    GameObject* go = GameObject::Create("slider");
    go->AddComponent<Animation>()->AddClip(Slide());
    Steps(1);
    // Frames still run at scale zero but add no clip time, so x stays at 0.5. Once the scale is 1
    // again, the next frame continues from there to 1.0.
    Time::timeScale = 0;
    Steps(3);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.5f);
    Time::timeScale = 1;
    Steps(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1.0f);
}

TEST(Animation, SamplingAppliesAPoseWithoutEvents) {
    GameObject* go = GameObject::Create("crow");
    auto* anim = go->AddComponent<Animation>();
    auto clip = Slide(WrapMode::Loop);
    clip->AddEvent(0.1f, "flap");
    // The clip is registered under a name other than its own, and Play, GetState and later lookups
    // go by the registered name.
    anim->AddClip(clip, "VoronFly");
    // Turned off before the first frame, so playback comes from the explicit Play call alone.
    anim->playAutomatically = false;
    int flaps = 0;
    anim->OnEvent("flap", [&](const AnimationEvent&) { ++flaps; });
    ASSERT_TRUE(anim->Play("VoronFly"));
    AnimationState* s = anim->GetState("VoronFly");
    ASSERT_NE(s, nullptr);
    s->SetNormalizedTime(0.75f);
    s->speed = 2;
    // Applies the pose at the time just set, without advancing: 0.75 of the way from 0 to 2 is
    // 1.5. The flap event at 0.1 stays silent because no time passes.
    anim->Sample();
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1.5f);
    EXPECT_EQ(flaps, 0);
    Steps(1); // 0.75 + 0.5 = 1.25: wraps past the event
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.5f);
    EXPECT_EQ(flaps, 1);
}

// Track paths are relative to the object that holds the component, with a slash for each level
// down. After two frames the clip is at 0.5 s, so the hand has turned 45 of 90 degrees and the arm
// has grown from 1 to 2. The root has no track and stays put.
TEST(Animation, ChildPathTracksMoveTheChild) {
    GameObject* root = GameObject::Create("root");
    GameObject* arm = GameObject::Create("arm", &root->transform());
    GameObject* hand = GameObject::Create("hand", &arm->transform());
    auto clip = std::make_shared<AnimationClip>("Wave", 1.0f);
    clip->LocalEulerAngles("arm/hand", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}});
    clip->LocalScale("arm", {{0.0f, {1, 1, 1}}, {1.0f, {3, 3, 3}}});
    root->AddComponent<Animation>()->AddClip(clip);
    Steps(2);
    EXPECT_NEAR(hand->transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(arm->transform().localScale().x, 2.0f);
    EXPECT_EQ(root->transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST(Animation, CrossFadeBlendsFromOneClipToAnother) {
    GameObject* go = GameObject::Create("launcher");
    auto* anim = go->AddComponent<Animation>();
    // Both clips hold a constant pose and last ten seconds, so x is simply 4 times the weight of
    // fire and neither clip ends during the fade.
    auto idle = std::make_shared<AnimationClip>("idle", 10.0f, WrapMode::Loop);
    idle->LocalPosition("", {{0.0f, {0, 0, 0}}, {10.0f, {0, 0, 0}}});
    auto fire = std::make_shared<AnimationClip>("fire", 10.0f);
    fire->LocalPosition("", {{0.0f, {4, 0, 0}}, {10.0f, {4, 0, 0}}});
    anim->AddClip(idle);
    anim->AddClip(fire);
    Steps(1);
    anim->CrossFade("fire", 1.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 2.0f); // half way
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // Completes the one-second fade: fire has full weight and idle is stopped, not merely faded to
    // nothing.
    Steps(2);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 4.0f);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_TRUE(anim->IsPlaying("fire"));
}

TEST(Animation, PlayDoesNotRewindAPlayingClipButStopDoes) {
    GameObject* go = GameObject::Create("slider");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(Slide());
    Steps(2);
    // The clip is at 0.5 s and keeps going, so the next frame gives 1.5. A rewind would give 0.5,
    // which is what the Play after Stop does below.
    anim->Play("Slide");
    Steps(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 1.5f);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play("Slide");
    Steps(1);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.5f);
    EXPECT_FALSE(anim->Play("Missing"));
}

// Both events sit at 0.5 and fall due in the same frame. Stopping from inside the first handler
// must also drop the second, so the player has to check its state again after each callback.
TEST(Animation, HandlerThatStopsThePlayerEndsTheStep) {
    auto clip = Slide(WrapMode::Loop);
    clip->AddEvent(0.5f, "stop").AddEvent(0.5f, "after");
    auto* anim = GameObject::Create("a")->AddComponent<Animation>();
    anim->AddClip(clip);
    std::vector<std::string> log;
    anim->OnEvent("stop", [&](const AnimationEvent&) {
        log.push_back("stop");
        anim->Stop();
    });
    anim->OnEvent("after", [&](const AnimationEvent&) { log.push_back("after"); });
    Steps(4);
    EXPECT_EQ(log, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(anim->IsPlaying());
}

} // namespace
} // namespace bd
