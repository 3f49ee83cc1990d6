/*
 * Moves a tween's play head and applies what follows from it. Advance uses up the delay and then
 * steps the position; SetPosition does the rest: it prepares start values, evaluates the loop,
 * calls the update callback and handles completion. Jumps such as GoTo, Rewind and Complete use
 * the same path, except for completing an endless tween, so the flags they set around that call
 * depend on order.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace bd {

TweenTarget::TweenTarget(Transform* t) : key(t) {
    // The key stays the transform, while the game object decides how long the target lives. A
    // transform without one has no owner and counts as alive.
    if (t && t->gameObject()) {
        owner = Ref<Object>(t->gameObject());
        owned = true;
    }
}

Object* TweenEvent::ObjectParam(size_t i) const {
    if (!params || i >= params->size()) return nullptr;
    const std::any& a = (*params)[i];
    // any_cast matches only the exact type stored, so each kind of reference is tried in turn.
    if (auto* r = std::any_cast<Ref<Object>>(&a)) return r->get();
    if (auto* r = std::any_cast<Ref<GameObject>>(&a)) return r->get();
    if (auto* r = std::any_cast<Ref<Component>>(&a)) return r->get();
    return nullptr;
}

std::any ObjectParam(Object* obj) {
    return Ref<Object>(obj);
}

Tween::Tween(TweenTarget target) : target_(std::move(target)), createdFrame_(Time::frameCount) {}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void(const TweenEvent&)> fn, std::vector<std::any> params) {
    onCompleteEvent_ = std::move(fn);
    completeParams_ = std::move(params);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    // An endless tween of zero length lasts 0, so it can complete instead of running for ever.
    if (loops_ < 0) return duration_ > 0 ? kInfinity : 0.0f;
    return duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const {
    if (duration_ <= 0) return complete_ ? std::max(loops_, 1) : 0;
    if (complete_ && loops_ > 0) return loops_;
    return static_cast<int>(std::floor(position_ / duration_));
}

float Tween::EasedFraction(float loopTime) const {
    // Zero length means already at the end, which also avoids dividing by zero.
    if (duration_ <= 0) return 1.0f;
    return EaseValue(ease_, loopTime / duration_);
}

float Tween::LoopTime(float pos, int* loop) const {
    int l = 0;
    float t = 0;
    if (duration_ > 0) {
        float full = Duration(true);
        // At the very end floor would name a loop too many: with two loops of 1 s, position 2 must
        // be the end of loop 1, not the start of loop 2.
        if (pos >= full) {
            l = loops_ - 1;
            t = duration_;
        } else {
            l = static_cast<int>(std::floor(pos / duration_));
            t = pos - static_cast<float>(l) * duration_;
        }
    } else if (pos > 0 || complete_) {
        l = std::max(loops_, 1) - 1;
    }
    if (loop) *loop = l;
    // Odd yoyo loops are mirrored: with 2 s loops, position 2.5 is 0.5 s into loop 1 and gives
    // 1.5.
    if (loopType_ == LoopType::Yoyo && (l & 1)) t = duration_ - t;
    return t;
}

// Runs Startup once in the tween's life. Rewind leaves started_ set, so a replay keeps the start
// values first read.
void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
}

// The two callback forms have separate slots; a tween given both calls both, the plain one first.
void Tween::FireComplete() {
    if (onComplete_) onComplete_();
    if (onCompleteEvent_) {
        TweenEvent ev{this, &completeParams_};
        onCompleteEvent_(ev);
    }
}

void Tween::SetPosition(float pos) {
    EnsureStarted();
    float full = Duration(true);
    // Judged before the clamp, so a step back from 0 still counts as backward. An equal position
    // counts as forward, which lets a zero-length tween complete.
    bool forward = pos >= position_;
    pos = std::clamp(pos, 0.0f, full);
    int oldLoop = 0, newLoop = 0;
    LoopTime(position_, &oldLoop);
    float t = LoopTime(pos, &newLoop);
    bool yoyo = loopType_ == LoopType::Yoyo;
    // Crossing a loop boundary first finishes the loop that was left, so sequences fire what lies there.
    if (forward && newLoop > oldLoop) {
        // An odd yoyo loop runs from duration_ down to 0, so it finishes at local time 0, moving
        // backward.
        bool odd = yoyo && (oldLoop & 1);
        Evaluate(odd ? 0.0f : duration_, !odd);
    } else if (!forward && newLoop < oldLoop) {
        bool odd = yoyo && (oldLoop & 1);
        Evaluate(odd ? duration_ : 0.0f, odd);
    }
    position_ = pos;
    // Direction within the loop: a mirrored loop flips it, and a sequence relies on it to decide
    // whether callbacks fire.
    bool localForward = forward != (yoyo && (newLoop & 1));
    Evaluate(t, localForward);
    if (onUpdate_) onUpdate_();
    // The update callback may have killed the tween; completion must not fire after that.
    if (killed_) return;
    if (forward && pos >= full && std::isfinite(full)) {
        playing_ = false;
        if (!complete_) {
            // Set before the callbacks, so a call to Complete from inside one does not fire them
            // again.
            complete_ = true;
            FireComplete();
        }
        // A tween in a sequence is spared, as the sequence may loop or rewind and position it
        // again.
        if (autoKill_ && !inSequence_) killed_ = true;
    } else {
        // Leaving the end arms the completion again for the next arrival.
        if (pos < full) complete_ = false;
        if (!forward && pos <= 0 && backwards_) playing_ = false;
    }
}

void Tween::Advance(float dt) {
    if (killed_ || !playing_) return;
    if (!backwards_) {
        if (delayElapsed_ < delay_) {
            delayElapsed_ += dt;
            if (delayElapsed_ < delay_) return;
            // Time beyond the delay goes into the first loop: with 0.45 of 0.5 s elapsed, a 0.1 s
            // frame moves the position by 0.05.
            dt = delayElapsed_ - delay_;
            delayElapsed_ = delay_;
        }
        SetPosition(position_ + dt);
    } else {
        SetPosition(position_ - dt);
    }
}

void Tween::Play() {
    if (killed_) return;
    playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::PlayForward() {
    if (killed_) return;
    backwards_ = false;
    playing_ = !complete_;
}

void Tween::PlayBackwards() {
    if (killed_) return;
    backwards_ = true;
    // At the start there is nothing to play back, just as PlayForward does not play a completed
    // tween.
    playing_ = position_ > 0;
}

void Tween::Restart() {
    if (killed_) return;
    Rewind();
    playing_ = true;
}

void Tween::Complete() {
    if (killed_) return;
    delayElapsed_ = delay_;
    backwards_ = false;
    if (loops_ < 0 && duration_ > 0) {
        // An endless tween has no end; it stops at the end of its current loop.
        EnsureStarted();
        int loop = 0;
        LoopTime(position_, &loop);
        bool odd = loopType_ == LoopType::Yoyo && (loop & 1);
        Evaluate(odd ? 0.0f : duration_, !odd);
        playing_ = false;
        if (!complete_) {
            complete_ = true;
            FireComplete();
        }
        if (autoKill_ && !inSequence_) killed_ = true;
        return;
    }
    SetPosition(Duration(true));
}

void Tween::Rewind() {
    if (killed_) return;
    // A tween that never started has no value to restore, and SetPosition would read its start
    // values too early. The flags are cleared afterwards because SetPosition can set complete_, as
    // for a zero-length tween.
    if (started_) SetPosition(0);
    position_ = 0;
    delayElapsed_ = 0;
    complete_ = false;
    backwards_ = false;
    playing_ = false;
    OnRewound();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Must come before killed_ is set, since Complete does nothing on a killed tween.
    if (complete) Complete();
    killed_ = true;
    playing_ = false;
}

void Tween::GoTo(float seconds, bool andPlay) {
    if (killed_) return;
    delayElapsed_ = delay_;
    backwards_ = false;
    SetPosition(std::max(0.0f, seconds));
    // SetPosition may have killed the tween by auto-kill or from a callback. If it completed
    // instead, andPlay is ignored.
    if (!killed_) playing_ = andPlay && !complete_;
}

} // namespace bd
