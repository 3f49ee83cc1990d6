/*
 * Keeps one list of tweens and advances it once per frame. The factories wrap a getter and a
 * setter in a typed tween, and Add lists it, hooking the world's frame on first use. Update marks
 * tweens with dead targets, advances the others and then sweeps out those that are finished or
 * have moved into a sequence. The calls by key work on the same list and pass over tweens inside
 * sequences. Since callbacks can change the list at any moment, loops that run them use a copy or
 * an index.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

namespace {

std::vector<TweenPtr>& Active() {
    static std::vector<TweenPtr> list;
    return list;
}

// Each segment is approximated by this many straight chords; three points give 1 + 2 * 32 = 65
// samples.
constexpr int kCurveSteps = 32;

// Point at `u` in [0, 1] of the uniform Catmull-Rom segment p1..p2.
Vec3 Segment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 the terms reduce to p1 and at u = 1 to p2, so neighbouring segments meet exactly at
    // the control points; p0 and p3 only shape the tangents.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

// Samples of the curve through `points`: its ends are repeated as the outer control points.
std::vector<Vec3> Samples(const std::vector<Vec3>& points) {
    std::vector<Vec3> out;
    if (points.empty()) return out;
    out.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 p0 = points[i == 0 ? 0 : i - 1];
        const Vec3 p3 = points[std::min(i + 2, points.size() - 1)];
        // Starts at 1 because the segment's first point is already there, as the front point or as
        // the last sample of the segment before.
        for (int s = 1; s <= kCurveSteps; ++s)
            out.push_back(Segment(p0, points[i], points[i + 1], p3, static_cast<float>(s) / kCurveSteps));
    }
    return out;
}

} // namespace

float Tweens::CatmullRomLength(const std::vector<Vec3>& points) {
    const std::vector<Vec3> s = Samples(points);
    float len = 0;
    // Sums the chords, so the result is never longer than the smooth curve, apart from rounding.
    // No points or a single point give 0.
    for (size_t i = 1; i < s.size(); ++i)
        len += (s[i] - s[i - 1]).Length();
    return len;
}

// Walks the chords, taking each length off the wanted distance until the rest fits in one. With
// chords of 2 and 3 and k = 0.8, want is 4; after the first chord 2 is left, so the point lies 2/3
// along the second. The curve is sampled afresh in every call, and once more for its length, so
// the cost grows with the number of points.
Vec3 Tweens::CatmullRomAt(const std::vector<Vec3>& points, float k) {
    const std::vector<Vec3> s = Samples(points);
    if (s.empty()) return Vec3::Zero();
    const float total = CatmullRomLength(points);
    float want = std::clamp(k, 0.0f, 1.0f) * total;
    for (size_t i = 1; i < s.size(); ++i) {
        const float d = (s[i] - s[i - 1]).Length();
        // Repeated points make chords of zero length; the d > 0 test passes over them and avoids a
        // division by zero.
        if (want <= d && d > 0) return s[i - 1] + (s[i] - s[i - 1]) * (want / d);
        want -= d;
    }
    // Reached with a single point, with only zero-length chords, or when rounding leaves a small
    // remainder after the last chord.
    return s.back();
}

// Animates a progress value from 0 to 1 and maps it to the curve by length. The duration follows
// from the length: 10 units at speed 5 take 2 seconds. A speed of zero or less gives duration 0.
TweenPtr Tweens::PathAtSpeed(Transform& t, std::vector<Vec3> points, float speed) {
    Transform* tr = &t;
    points.insert(points.begin(), t.position());
    const float length = CatmullRomLength(points);
    const float duration = speed > 0 ? length / speed : 0;
    // Shared because the getter and the setter are separate callables that must see the same
    // progress value.
    auto k = std::make_shared<float>(0.0f);
    TweenPtr tween = To<float>(
        tr, [k] { return *k; },
        [k, tr, points](const float& v) {
            *k = v;
            tr->SetPosition(CatmullRomAt(points, v));
        },
        1.0f, duration);
    tween->SetEase(Ease::Linear);
    return tween;
}

void Tweens::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    // Set once and never cleared, so the hook and the listener are registered a single time. The
    // reset listener empties the list without calling Kill on the tweens.
    installed = true;
    World::Get().AddHook(FramePhase::AfterUpdate, [] { Update(); });
    World::Get().AddResetListener([] { Active().clear(); });
}

void Tweens::Add(const TweenPtr& t) {
    EnsureInstalled();
    Active().push_back(t);
}

TweenPtr Tweens::MoveTo(Transform& t, Vec3 position, float duration) {
    // The lambdas hold this raw pointer, so the same transform is also passed as the target:
    // Update checks that the target is alive before it advances the tween. The other transform
    // factories rely on this too.
    Transform* tr = &t;
    return To<Vec3>(
        tr, [tr] { return tr->position(); }, [tr](const Vec3& v) { tr->SetPosition(v); }, position, duration);
}

TweenPtr Tweens::MoveLocalTo(Transform& t, Vec3 localPosition, float duration) {
    Transform* tr = &t;
    return To<Vec3>(
        tr, [tr] { return tr->localPosition(); }, [tr](const Vec3& v) { tr->SetLocalPosition(v); },
        localPosition, duration);
}

TweenPtr Tweens::ScaleTo(Transform& t, Vec3 localScale, float duration) {
    Transform* tr = &t;
    return To<Vec3>(
        tr, [tr] { return tr->localScale(); }, [tr](const Vec3& v) { tr->SetLocalScale(v); }, localScale,
        duration);
}

TweenPtr Tweens::RotateTo(Transform& t, Quat rotation, float duration) {
    Transform* tr = &t;
    return To<Quat>(
        tr, [tr] { return tr->rotation(); }, [tr](const Quat& q) { tr->SetRotation(q); }, rotation, duration);
}

TweenPtr Tweens::RotateLocalTo(Transform& t, Quat localRotation, float duration) {
    Transform* tr = &t;
    return To<Quat>(
        tr, [tr] { return tr->localRotation(); }, [tr](const Quat& q) { tr->SetLocalRotation(q); },
        localRotation, duration);
}

TweenPtr Tweens::ColorTo(TweenTarget target, PropertyTween<Color>::Getter get,
                         PropertyTween<Color>::Setter set, Color end, float duration) {
    return To<Color>(std::move(target), std::move(get), std::move(set), end, duration);
}

TweenPtr Tweens::AlphaTo(TweenTarget target, PropertyTween<Color>::Getter get,
                         PropertyTween<Color>::Setter set, float alpha, float duration) {
    // Both lambdas below need the getter, the second one to fetch the current colour before
    // changing its alpha, so it is held in shared storage.
    auto g = std::make_shared<PropertyTween<Color>::Getter>(std::move(get));
    auto s = std::make_shared<PropertyTween<Color>::Setter>(std::move(set));
    return To<float>(
        std::move(target), [g] { return (*g)().a; },
        [g, s](const float& a) {
            Color c = (*g)();
            c.a = a;
            (*s)(c);
        },
        alpha, duration);
}

TweenPtr Tweens::RectTo(TweenTarget target, Rect* field, Rect end, float duration) {
    return FieldTo<Rect>(std::move(target), field, end, duration);
}

TweenPtr Tweens::FloatTo(TweenTarget target, PropertyTween<float>::Getter get,
                         PropertyTween<float>::Setter set, float end, float duration) {
    return To<float>(std::move(target), std::move(get), std::move(set), end, duration);
}

TweenPtr Tweens::IntTo(TweenTarget target, PropertyTween<int>::Getter get, PropertyTween<int>::Setter set,
                       int end, float duration) {
    return To<int>(std::move(target), std::move(get), std::move(set), end, duration);
}

std::shared_ptr<Sequence> Tweens::NewSequence(TweenTarget target) {
    auto s = std::make_shared<Sequence>(std::move(target));
    Add(s);
    return s;
}

// Shared loop of the calls by key: applies fn to each matching active tween outside a sequence and
// counts them. A null key matches nothing, so targetless tweens cannot be reached by passing null.
template <class Fn> int Tweens::ForKey(const void* key, Fn&& fn) {
    // Callbacks may make or kill tweens, so work on a copy.
    auto list = Active();
    int n = 0;
    for (auto& t : list) {
        if (!t->IsActive() || t->inSequence_ || t->target().key != key || !key) continue;
        // Tested inside the loop, since fn on an earlier tween may have destroyed this target.
        // Such a tween is marked killed without fn and is not counted.
        if (!t->TargetsAlive()) {
            t->killed_ = true;
            continue;
        }
        fn(*t);
        ++n;
    }
    return n;
}

int Tweens::Kill(const void* key, bool complete) {
    return ForKey(key, [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::Complete(const void* key) {
    return ForKey(key, [](Tween& t) { t.Complete(); });
}
int Tweens::Rewind(const void* key) {
    return ForKey(key, [](Tween& t) { t.Rewind(); });
}
int Tweens::Pause(const void* key) {
    return ForKey(key, [](Tween& t) { t.Pause(); });
}
int Tweens::Play(const void* key) {
    return ForKey(key, [](Tween& t) { t.Play(); });
}
int Tweens::GoTo(const void* key, float seconds, bool andPlay) {
    return ForKey(key, [&](Tween& t) { t.GoTo(seconds, andPlay); });
}

bool Tweens::IsTweening(const void* key) {
    for (auto& t : Active())
        if (t->IsPlaying() && !t->inSequence_ && key && t->target().key == key && t->TargetsAlive())
            return true;
    return false;
}

std::vector<TweenPtr> Tweens::TweensOf(const void* key) {
    std::vector<TweenPtr> out;
    for (auto& t : Active())
        if (t->IsActive() && !t->inSequence_ && key && t->target().key == key && t->TargetsAlive())
            out.push_back(t);
    return out;
}

int Tweens::KillAll(bool complete) {
    // Iterates over a copy, because callbacks run by Kill may add tweens and so reallocate the
    // live list.
    auto list = Active();
    int n = 0;
    for (auto& t : list) {
        if (!t->IsActive() || t->inSequence_) continue;
        // Completion is asked for only while the target lives; otherwise the tween is killed
        // without it.
        t->Kill(complete && t->TargetsAlive());
        ++n;
    }
    // Also drops what callbacks added during the loop; those tweens are not in the returned count.
    Active().clear();
    return n;
}

int Tweens::ClearDead(bool alsoTargetless) {
    int n = 0;
    for (auto& t : Active()) {
        if (t->IsActive() && !t->inSequence_ && (!t->TargetsAlive() || (alsoTargetless && t->Targetless()))) {
            // Only marks the tween. The entry stays in the list until the sweep at the end of
            // Update, so the list is not resized while others walk it.
            t->killed_ = true;
            t->playing_ = false;
            ++n;
        }
    }
    return n;
}

size_t Tweens::Count() {
    size_t n = 0;
    for (auto& t : Active())
        if (t->IsActive() && !t->inSequence_) ++n;
    return n;
}

void Tweens::Update() {
    ClearDead();
    // Tweens made during the pass are skipped (made this frame); the list only grows until its end,
    // unless everything is killed, which empties it.
    const size_t n = Active().size();
    for (size_t i = 0; i < n && i < Active().size(); ++i) {
        // A copy of the shared pointer, not a reference: a callback may grow or empty the list,
        // and the tween must outlive its own Advance.
        const TweenPtr t = Active()[i];
        if (!t->IsActive() || t->inSequence_ || t->createdFrame_ == Time::frameCount) continue;
        // A callback of an earlier tween may have destroyed this one's target.
        if (!t->TargetsAlive()) {
            t->killed_ = true;
            continue;
        }
        float dt = t->realTime_ ? Time::unscaledDeltaTime : Time::deltaTime;
        // An exception from one tween is logged with its owner and the pass goes on to the next.
        // Only types derived from std::exception are caught.
        try {
            t->Advance(dt);
        } catch (const std::exception& e) {
            Log::Error(e.what(), t->target().owner.get());
        }
    }
    // Erasing waits until the pass is over, so the indexes above stay valid. The order of the
    // remaining tweens is kept, and with it the order in which they advance.
    auto& a = Active();
    a.erase(std::remove_if(a.begin(), a.end(),
                           [](const TweenPtr& t) { return !t->IsActive() || t->inSequence_; }),
            a.end());
}

} // namespace bd
