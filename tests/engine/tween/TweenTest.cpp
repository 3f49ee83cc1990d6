/*
 * Steps the engine frame by frame and checks what tweens have written after each frame. Most tests
 * make a tween through a Tweens function, chain settings on the returned handle, advance with
 * Engine::StepFrame and read the value back. Plain values go through getter and setter lambdas and
 * are tied by Key to one shared owner object, while transforms are passed directly. Because the
 * tweens live in global engine state, lookups such as Count, Pause or Kill work without the
 * handle. The last test covers movement along a Catmull-Rom curve.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bd {
namespace {

// A plain value's tweens belong to a test object, which World::Reset ends between tests.
TweenTarget Key(const void* value) {
    // The handle is static, so it outlives a single test. The check below makes a new owner
    // whenever the old one is gone, which keeps Key usable after a World::Reset.
    static Ref<GameObject> owner;
    if (!owner) owner = GameObject::Create("TweenOwner");
    return TweenTarget(value, owner.get());
}

// A quarter is a power of two, so sums of steps are exact in binary floating point. That is why
// many tests can compare with EXPECT_EQ after linear easing.
constexpr float kStep = 0.25f;

void Steps(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i)
        Engine::StepFrame(dt);
}

// Hello tween: move an object one unit in one second and hear when it is done.
TEST(Tween, HelloMoveOverOneSecond) {
    GameObject* go = GameObject::Create("mover");
    int done = 0;
    // Made now, the tween moves from the next frame on; linear so the steps are exact.
    Tweens::MoveLocalTo(go->transform(), {1, 0, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // One sample per frame: 1 s at 0.25 s a frame gives exactly four, and the last one must land
    // on the end value.
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Engine::StepFrame(kStep);
        xs.push_back(go->transform().localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::Count(), 0u); // killed on completion
    // Further frames would show a completion callback that fires more than once.
    Steps(2);
    EXPECT_EQ(done, 1);
}

// Makes its tween from inside Update, so that the tween is born in the middle of a frame.
class TweenStarter : public Component {
    BD_TYPE(TweenStarter, Component)
public:
    void Update() override {
        // The kept handle stops later updates from starting another tween on the same value.
        if (!tween)
            tween = Tweens::FloatTo(
                this, [this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f);
        if (tween) tween->SetEase(Ease::Linear);
    }
    float value = 0;
    TweenPtr tween;
};

TEST(Tween, MadeDuringAFrameMovesFromTheNextFrame) {
    auto* s = GameObject::Create("s")->AddComponent<TweenStarter>();
    // The new tween must not use up the frame it was made in, so the value is still 0 here; the
    // second frame brings the first 0.25 s of progress.
    Engine::StepFrame(kStep); // Start, Update makes the tween
    EXPECT_EQ(s->value, 0);
    Engine::StepFrame(kStep);
    EXPECT_FLOAT_EQ(s->value, 0.25f);
}

TEST(Tween, DelayHoldsTheStartValueUntilItRunsOut) {
    float v = 0;
    auto t = Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
    // The 0.5 s delay covers two frames, and the 1 s duration only starts to count after it.
    t->SetEase(Ease::Linear).SetDelay(0.5f);
    Steps(1);
    EXPECT_EQ(v, 0);
    v = 0.5f; // the start value is read when the delay ends
    Steps(1);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // The range is now 0.5 to 1 over one second, so two frames give 0.5 + 0.5 * 0.5 = 0.75.
    Steps(2);
    EXPECT_FLOAT_EQ(v, 0.75f);
    Steps(2);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(t->IsComplete());
}

TEST(Tween, LoopsRestartYoyoAndEndless) {
    // Each loop lasts 0.5 s, or two frames. With Restart, the frame on the loop border already
    // shows the start of the next loop (0.0), and only the last loop shows 1.0. With Yoyo, the
    // border shows 1.0 and two loops end back at 0. The fifth frame of the finite cases proves
    // that the value rests after completion, and -1 loops never complete.
    struct Case {
        LoopType type;
        int loops;
        int frames;
        std::vector<float> expected;
        bool complete;
    } cases[] = {
        {LoopType::Restart, 2, 5, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
        {LoopType::Yoyo, 2, 5, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
        {LoopType::Yoyo, -1, 6, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        // Starts each case with no tweens left over, since the lambdas below refer to locals that
        // live for one pass only.
        World::Reset();
        float v = 0;
        int done = 0;
        auto t = Tweens::FloatTo(
            Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5f);
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
        std::vector<float> got;
        for (int i = 0; i < c.frames; ++i) {
            Engine::StepFrame(kStep);
            got.push_back(v);
        }
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.type) << " " << c.loops;
        EXPECT_EQ(t->IsComplete(), c.complete);
        EXPECT_EQ(done, c.complete ? 1 : 0);
    }
}

TEST(Tween, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
    float game = 0, real = 0;
    Tweens::FloatTo(
        Key(&game), [&] { return game; }, [&](const float& x) { game = x; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear);
    Tweens::FloatTo(
        Key(&real), [&] { return real; }, [&](const float& x) { real = x; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetRealTime();
    // With the scale at 0, two frames add nothing to the game-time tween but 0.5 s to the
    // real-time one.
    Time::timeScale = 0;
    Steps(2);
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    // At half scale a frame is worth 0.125 s of game time, so two frames bring the game tween to
    // 0.25, while the real-time tween gets its remaining 0.5 s.
    Time::timeScale = 0.5f;
    Steps(2);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST(Tween, CompletionCallbackCarriesItsParameter) {
    GameObject* victim = GameObject::Create("victim");
    float v = 0;
    bool sawNoParam = false;
    Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.25f)
        ->OnComplete(
            [](const TweenEvent& e) {
                // This lambda captures nothing and reaches the victim only through the parameter
                // list passed with it.
                if (Object* o = e.ObjectParam(0)) World::Destroy(o);
            },
            {ObjectParam(victim)});
    // Without a parameter list the count is 0, and asking for index 0 gives null instead of
    // failing.
    Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float&) {}, 1.0f, 0.25f)
        ->OnComplete([&](const TweenEvent& e) { sawNoParam = e.ParamCount() == 0 && !e.ObjectParam(0); });
    // The victim is gone after the step, so its fate is read through a Ref and not through the raw
    // pointer.
    Ref<GameObject> ref(victim);
    Steps(1);
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(sawNoParam);
}

TEST(Tween, DeadTargetDropsTheTweenWithoutCallbacks) {
    GameObject* go = GameObject::Create("dies");
    int done = 0;
    Tweens::ScaleTo(go->transform(), {2, 2, 2}, 1.0f)->OnComplete([&] { ++done; });
    Steps(1);
    World::Destroy(go);
    Steps(1); // alive() turns false at the end of this frame
    // Eight frames are 2 s, well past the 1 s duration, so a surviving tween would have completed
    // and raised the counter.
    Steps(8);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_EQ(done, 0);
}

TEST(Tween, ATweenOfAFieldEndsWithTheObjectOwningIt) {
    auto* owner = GameObject::Create("level")->AddComponent<Component>();
    float v = 0;
    int done = 0;
    // The first part of the target is the address that identifies the tween, the second the
    // component whose life it follows. The field itself is a local and cannot signal its own end.
    // Endless loops make sure that the tween does not stop by running out.
    Tweens::FloatTo(
        TweenTarget(&v, owner), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)
        ->SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    Steps(2);
    EXPECT_GT(v, 0);
    World::Destroy(owner->gameObject());
    Steps(1);
    // Taken after the frame in which the owner dies, because the tween may still write during that
    // frame.
    const float last = v;
    Steps(8);
    EXPECT_EQ(v, last);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_EQ(done, 0);
}

TEST(Tween, ClearDeadKillsTweensOfDestroyedTargets) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Five seconds are far longer than the test runs, so neither tween can leave the count by
    // completing.
    Tweens::MoveTo(a->transform(), {1, 1, 1}, 5.0f);
    Tweens::MoveTo(b->transform(), {1, 1, 1}, 5.0f);
    World::Destroy(a);
    Steps(1);
    // `a` died at the end of that frame; its tween goes now, the other stays.
    EXPECT_EQ(Tweens::ClearDead(), 1);
    EXPECT_EQ(Tweens::Count(), 1u);
    EXPECT_TRUE(Tweens::IsTweening(&b->transform()));
}

TEST(Tween, ClearDeadCanAlsoDropTargetlessTweens) {
    float v = 0;
    GameObject* go = GameObject::Create("go");
    // An empty target means that the tween belongs to nothing, which plain ClearDead does not
    // treat as dead.
    Tweens::FloatTo(
        TweenTarget{}, [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 5.0f);
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::MoveTo(go->transform(), {1, 0, 0}, 5.0f)); // its tween has a target
    EXPECT_EQ(Tweens::ClearDead(), 0);
    // Only the float tween goes. The sequence survives because the tween inside it has a living
    // target, and the two together count as one.
    EXPECT_EQ(Tweens::ClearDead(true), 1);
    EXPECT_EQ(Tweens::Count(), 1u);
    EXPECT_TRUE(seq->IsActive());
}

TEST(Tween, PerTargetPauseCompleteRewindKillAndGoTo) {
    GameObject* go = GameObject::Create("go");
    Transform* tr = &go->transform();
    float other = 0;
    auto t = Tweens::MoveLocalTo(*tr, {4, 0, 0}, 1.0f);
    // Auto-kill must be off here: the tween is completed and then rewound below, which needs it to
    // outlive its completion.
    t->SetEase(Ease::Linear).SetAutoKill(false);
    Tweens::FloatTo(
        Key(&other), [&] { return other; }, [&](const float& x) { other = x; }, 1.0f, 1.0f);

    Steps(1);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    // The per-target calls return how many tweens they affected. A paused tween keeps its place
    // but no longer counts as tweening.
    EXPECT_EQ(Tweens::Pause(tr), 1);
    Steps(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(tr));
    Tweens::Play(tr);
    Steps(1);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);

    // The position is a time in seconds: 0.75 s of a 1 s move over 4 units is x = 3. The value is
    // written at once, and the tween is left paused.
    Tweens::GoTo(tr, 0.75f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
    EXPECT_FALSE(t->IsPlaying());

    int done = 0;
    t->OnComplete([&] { ++done; });
    // Completing works without a frame: the end value is written and the callback runs inside the
    // call.
    Tweens::Complete(tr);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 4.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(t->IsActive()); // auto-kill is off

    Tweens::Rewind(tr);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0.0f);
    EXPECT_FALSE(t->IsComplete());
    t->Play();
    Steps(2);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);

    // A plain kill leaves the value where it stands, at 2 after two frames from the start, and
    // does not jump to either end.
    EXPECT_EQ(Tweens::Kill(tr), 1);
    Steps(1);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.0f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_GT(other, 0.0f); // the other target was not touched
}

TEST(Tween, KillWithCompleteJumpsToTheEnd) {
    float v = 0;
    int done = 0;
    Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 3.0f, 1.0f)
        ->OnComplete([&] { ++done; });
    // The address alone finds the tween made with Key(&v). Passing true writes the end value and
    // runs the callback before the tween is removed, with no frame stepped.
    Tweens::Kill(&v, true);
    EXPECT_EQ(v, 3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST(Tween, GoToMovesAnEndlessTweenAhead) {
    Color c{1, 1, 1, 1};
    auto t = Tweens::ColorTo(
        Key(&c), [&] { return c; }, [&](const Color& x) { c = x; }, Color{1, 1, 1, 0}, 1.0f);
    t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // The second argument keeps the tween playing after the jump; Tweens::GoTo without it left its
    // tween paused above.
    t->GoTo(0.5f, true);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_TRUE(t->IsPlaying());
    // From 0.5 s, two frames reach the loop border at 1 s, where alpha is 0. The next frame is on
    // the way back, at 0.25.
    Steps(2);
    EXPECT_FLOAT_EQ(c.a, 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
}

TEST(Tween, PlayBackwardsReturnsToTheStart) {
    float v = 0;
    auto t = Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5f);
    // The tween has to survive reaching its end, or there would be nothing left to play backwards.
    t->SetEase(Ease::Linear).SetAutoKill(false);
    Steps(2);
    EXPECT_EQ(v, 1.0f);
    t->PlayBackwards();
    Steps(1);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // The first of these frames arrives at the start. The second must leave the value there, and
    // playing has ended.
    Steps(2);
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
}

TEST(Tween, FromRelativeAndSpeedBased) {
    GameObject* go = GameObject::Create("go");
    Transform& tr = go->transform();
    tr.SetLocalScale({1, 1, 1});
    // From: jumps to twice its size at once and shrinks back.
    Tweens::ScaleTo(tr, {2, 2, 2}, 0.5f)->SetEase(Ease::Linear).From();
    EXPECT_EQ(tr.localScale(), (Vec3{2, 2, 2}));
    Steps(2);
    EXPECT_EQ(tr.localScale(), (Vec3{1, 1, 1}));

    // Relative: moves by the value from where it stands when it starts.
    tr.SetLocalPosition({5, 0, 0});
    Tweens::MoveLocalTo(tr, {0, 1, 0}, 0.5f)->SetEase(Ease::Linear).SetRelative();
    Steps(2);
    EXPECT_EQ(tr.localPosition(), (Vec3{5, 1, 0}));

    // Speed-based: 2 units at 4 units per second take half a second.
    float v = 0;
    // With SetSpeedBased the last argument, 4, is read as units per second and not as a duration.
    auto t = Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 2.0f, 4.0f);
    t->SetEase(Ease::Linear).SetSpeedBased();
    Steps(1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // The duration follows from the distance, 2 / 4 = 0.5 s, and is read here after the tween has
    // started.
    EXPECT_FLOAT_EQ(t->Duration(), 0.5f);
    Steps(1);
    EXPECT_EQ(v, 2.0f);
}

TEST(Tween, IntCounterInRealTimeReachesItsEndExactly) {
    int money = 100;
    Tweens::IntTo(
        Key(&money), [&] { return money; }, [&](const int& x) { money = x; }, 1100, 1.0f)
        ->SetEase(Ease::OutExpo)
        .SetRealTime();
    Time::timeScale = 0;
    Steps(1);
    // The counter rounds the eased distance to the nearest integer, so the expected value uses
    // lround too and not a plain cast, which would cut off the fraction.
    EXPECT_EQ(money, 100 + static_cast<int>(std::lround(1000 * EaseValue(Ease::OutExpo, 0.25f))));
    // The full second is up after these frames, and the counter must sit on 1100 exactly, whatever
    // rounding happened on the way.
    Steps(3);
    EXPECT_EQ(money, 1100);
}

TEST(Tween, AlphaAndRectTweens) {
    Color c{0.2f, 0.4f, 0.6f, 1};
    Rect r{-720, 84, 600, 400};
    Tweens::AlphaTo(
        Key(&c), [&] { return c; }, [&](const Color& x) { c = x; }, 0.0f, 1.0f)
        ->SetEase(Ease::Linear);
    Tweens::RectTo(Key(&r), &r, Rect{212, 84, 600, 400}, 1.0f)->SetEase(Ease::Linear);
    Steps(2);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // An alpha tween has to leave the other channels as they were.
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    // Halfway from -720 to 212 is -720 + 932 / 2 = -254.
    EXPECT_FLOAT_EQ(r.x, -254.0f);
    EXPECT_FLOAT_EQ(r.width, 600.0f);
}

TEST(Tween, RotationTakesTheShortWay) {
    GameObject* go = GameObject::Create("go");
    // From 350 to 10 degrees the short way is 20 degrees through 0, so the halfway point is 0. The
    // long way round would pass 180 instead.
    go->transform().SetLocalRotation(Quat::Euler(0, 0, 350));
    Tweens::RotateLocalTo(go->transform(), Quat::Euler(0, 0, 10), 1.0f)->SetEase(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(go->transform().localRotation().ZAngle(), 0.0f, 1e-3f);
}

TEST(Tween, ThrowingCallbackIsLoggedAndOthersGoOn) {
    LogCapture log;
    float a = 0, b = 0;
    Tweens::FloatTo(
        Key(&a), [&] { return a; }, [&](const float& x) { a = x; }, 1.0f, 0.25f)
        ->OnComplete([] { throw std::runtime_error("callback broke"); });
    // Finishes in the same frame as the tween whose callback throws, so it shows that the
    // exception does not cut the frame's other tweens short.
    Tweens::FloatTo(
        Key(&b), [&] { return b; }, [&](const float& x) { b = x; }, 1.0f, 0.25f);
    Steps(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callback broke"));
    EXPECT_EQ(b, 1.0f);
}

TEST(Tween, ResetKillsEveryTween) {
    float v = 0;
    Tweens::FloatTo(
        Key(&v), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
    World::Reset();
    EXPECT_EQ(Tweens::Count(), 0u);
    // Four frames would have carried the tween to 1, so a value still at 0 shows that nothing ran
    // after the reset.
    Steps(4);
    EXPECT_EQ(v, 0.0f);
}

} // namespace
} // namespace bd

namespace bd {
namespace {

TEST(PathTween, FollowsACatmullRomCurveThroughItsPointsAtItsSpeed) {
    // Evenly spaced points on a straight line make the results easy to work out: the length is 2,
    // and a quarter of the way is x = 0.5.
    const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_NEAR(Tweens::CatmullRomLength(line), 2, 1e-4f);
    EXPECT_NEAR(Tweens::CatmullRomAt(line, 0.25f).x, 0.5f, 1e-3f);
    const std::vector<Vec3> bend{{0, 0, 0}, {2, 1, 0}, {4, 0, 0}};
    // A smooth curve passes through its middle point.
    EXPECT_NEAR(Tweens::CatmullRomAt(bend, 0.5f).y, 1, 0.05f);
    // Each straight piece of the bend is sqrt(2 * 2 + 1 * 1) long, and a curve through the same
    // points cannot be shorter than both pieces together. The small slack allows for a length that
    // is measured numerically.
    EXPECT_GT(Tweens::CatmullRomLength(bend), 2 * std::sqrt(5.0f) - 1e-3f);

    GameObject* go = GameObject::Create("bird");
    // The object's own position is the start of the path, so the way from x = 0 to 2 is 2 units,
    // and at speed 4 it takes 0.5 s.
    TweenPtr t = Tweens::PathAtSpeed(go->transform(), {{1, 0, 0}, {2, 0, 0}}, 4);
    EXPECT_NEAR(t->Duration(), 0.5f, 1e-4f);
    // Forty frames are about 0.67 s, enough to pass the end and show that the object stops there.
    for (int i = 0; i < 40; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_NEAR(go->transform().position().x, 2, 1e-4f);
    World::Destroy(go);
}

} // namespace
} // namespace bd
