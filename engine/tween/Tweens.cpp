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

} // namespace

void Tweens::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(FramePhase::AfterUpdate, [] { Update(); });
    World::Get().AddResetListener([] { Active().clear(); });
}

void Tweens::Add(const TweenPtr& t) {
    EnsureInstalled();
    Active().push_back(t);
}

TweenPtr Tweens::MoveTo(Transform& t, Vec3 position, float duration) {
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

template <class Fn> int Tweens::ForKey(const void* key, Fn&& fn) {
    // Callbacks may make or kill tweens, so work on a copy.
    auto list = Active();
    int n = 0;
    for (auto& t : list) {
        if (!t->IsActive() || t->inSequence_ || t->target().key != key || !key) continue;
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
    auto list = Active();
    int n = 0;
    for (auto& t : list) {
        if (!t->IsActive() || t->inSequence_) continue;
        t->Kill(complete && t->TargetsAlive());
        ++n;
    }
    Active().clear();
    return n;
}

int Tweens::ClearDead(bool alsoTargetless) {
    int n = 0;
    for (auto& t : Active()) {
        if (t->IsActive() && !t->inSequence_ && (!t->TargetsAlive() || (alsoTargetless && t->Targetless()))) {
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
    auto list = Active();
    for (auto& t : list) {
        if (!t->IsActive() || t->inSequence_ || t->createdFrame_ == Time::frameCount) continue;
        // A callback of an earlier tween may have destroyed this one's target.
        if (!t->TargetsAlive()) {
            t->killed_ = true;
            continue;
        }
        float dt = t->realTime_ ? Time::unscaledDeltaTime : Time::deltaTime;
        try {
            t->Advance(dt);
        } catch (const std::exception& e) {
            Log::Error(e.what(), t->target().owner.get());
        }
    }
    auto& a = Active();
    a.erase(std::remove_if(a.begin(), a.end(),
                           [](const TweenPtr& t) { return !t->IsActive() || t->inSequence_; }),
            a.end());
}

} // namespace bd
