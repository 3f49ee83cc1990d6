/*
 * Plays tween sequences by stepping the engine in frames of 0.1 s, and checks when the inner
 * tweens start, how loops and callbacks fire, and what ends a sequence early. Key() ties the tween
 * of a plain variable to a shared owner object, and Steps() advances several frames. Expected
 * values are worked out by counting frames.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// A plain value's tweens belong to a test object, which World::Reset ends between tests.
TweenTarget Key(const void* value) {
    // The reference turns false once its object is gone, so the next call creates a new owner
    // instead of using a dead one.
    static Ref<GameObject> owner;
    if (!owner) owner = GameObject::Create("TweenOwner");
    return TweenTarget(value, owner.get());
}

constexpr float kStep = 0.1f;

void Steps(int n) {
    for (int i = 0; i < n; ++i)
        Engine::StepFrame(kStep);
}

TEST(Sequence, InsertedTweensStartAtTheirTimes) {
    float a = 0, b = 0;
    auto seq = Tweens::NewSequence();
    // SetEase returns a reference to the tween, while Insert needs shared ownership, hence
    // shared_from_this.
    seq->Insert(0.0f, Tweens::FloatTo(
                          Key(&a), [&] { return a; }, [&](const float& x) { a = x; }, 1.0f, 0.2f)
                          ->SetEase(Ease::Linear)
                          .shared_from_this());
    seq->Insert(0.3f, Tweens::FloatTo(
                          Key(&b), [&] { return b; }, [&](const float& x) { b = x; }, 1.0f, 0.2f)
                          ->SetEase(Ease::Linear)
                          .shared_from_this());
    // The later tween decides the length: 0.3 + 0.2 = 0.5.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
    EXPECT_EQ(Tweens::Count(), 1u); // the inner tweens belong to the sequence
    std::vector<std::pair<float, float>> got;
    for (int i = 0; i < 5; ++i) {
        Engine::StepFrame(kStep);
        got.emplace_back(a, b);
    }
    ASSERT_EQ(got.size(), 5u);
    EXPECT_FLOAT_EQ(got[0].first, 0.5f);
    EXPECT_EQ(got[0].second, 0.0f);
    EXPECT_FLOAT_EQ(got[1].first, 1.0f);
    // After the third frame the time is 0.3, just where b's tween starts, so b is still 0. The
    // fourth frame takes it halfway and the fifth to its end.
    EXPECT_EQ(got[2].second, 0.0f);
    EXPECT_NEAR(got[3].second, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(got[4].second, 1.0f);
    EXPECT_TRUE(seq->IsComplete());
}

// The loading screen's fade: four tweens from 0.1 s lasting 1 s in real time, the last one ending it.
TEST(Sequence, FadeOutOnUnscaledTimeCompletesThroughItsLastTween) {
    GameObject* screen = GameObject::Create("LoadingProgress");
    // Sized up front, because the tweens keep pointers to the elements and a growing vector would
    // move them.
    std::vector<Color> colors(4, Color::White());
    auto seq = Tweens::NewSequence(screen);
    seq->SetRealTime();
    for (int i = 0; i < 4; ++i) {
        Color* c = &colors[i];
        auto t = Tweens::ColorTo(
            TweenTarget(c, screen), [c] { return *c; }, [c](const Color& v) { *c = v; }, Color{1, 1, 1, 0},
            1.0f);
        if (i == 3) t->OnComplete([screen] { World::Destroy(screen); });
        seq->Insert(0.1f, t);
    }
    Ref<GameObject> ref(screen);
    // Game time stands still, so the fade can advance only through the real time chosen with
    // SetRealTime.
    Time::timeScale = 0;
    Steps(1);
    // One frame reaches 0.1 s, the start of the fade, so the colour is unchanged. Nine more reach
    // 1.0 s, a tenth short of the end.
    EXPECT_EQ(colors[0].a, 1.0f);
    Steps(9);
    EXPECT_TRUE(ref.alive());
    EXPECT_GT(colors[3].a, 0.0f);
    Steps(1); // 1.1 s
    EXPECT_FALSE(ref.alive());
    for (const Color& c : colors)
        EXPECT_EQ(c.a, 0.0f);
    Steps(2);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST(Sequence, AppendIntervalAndCallbacksFireOncePerLoop) {
    std::vector<std::string> log;
    float v = 0;
    auto seq = Tweens::NewSequence();
    seq->AppendCallback([&] { log.push_back("start"); });
    seq->Append(Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.2f));
    seq->AppendInterval(0.1f);
    seq->AppendCallback([&] { log.push_back("end"); });
    seq->SetLoops(2, LoopType::Restart).OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.3f);
    // One loop lasts 0.2 + 0.1 = 0.3 s, so two take six frames. The two extra frames show that
    // nothing fires again, and "done" comes once, after the last loop.
    Steps(8);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "start", "end", "done"}));
}

TEST(Sequence, RewindRestoresEarliestStartValues) {
    GameObject* go = GameObject::Create("go");
    Transform& tr = go->transform();
    auto seq = Tweens::NewSequence(&tr);
    seq->Append(Tweens::MoveLocalTo(tr, {1, 0, 0}, 0.2f));
    seq->Append(Tweens::MoveLocalTo(tr, {1, 2, 0}, 0.2f));
    // Keeps the finished sequence alive, so that Rewind and Play still have something to act on.
    seq->SetAutoKill(false);
    Steps(4);
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 2, 0}));
    Tweens::Rewind(&tr);
    // The second tween started from {1, 0, 0}, so the start values of the first one must win here.
    EXPECT_EQ(tr.localPosition(), (Vec3{0, 0, 0}));
    seq->Play();
    Steps(2);
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 0, 0}));
}

TEST(Sequence, DiesWithATargetOfItsTweens) {
    GameObject* go = GameObject::Create("go");
    float v = 0;
    int done = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::MoveTo(go->transform(), {3, 0, 0}, 1.0f));
    seq->Append(Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f));
    seq->OnComplete([&] { ++done; });
    Steps(1);
    // Only the first tween moves this object, but its end takes the whole sequence along: the
    // second tween, due at 1.0 s, never starts and OnComplete is not called.
    World::Destroy(go);
    Steps(30);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(v, 0.0f);
}

} // namespace
} // namespace bd
