/*
 * Drives child tweens and callbacks from one play head. Inserting an item claims the tween and
 * stretches the sequence's duration to cover it; Evaluate then turns the eased loop time into a
 * point on the time line and positions each child from it. The last point is remembered, so that a
 * forward pass fires just the callbacks it crosses.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace bd {

Sequence::Sequence(TweenTarget target) : Tween(std::move(target)) {
    // Any other ease would bend the time line; linear keeps a child's seconds equal to the
    // sequence's.
    ease_ = Ease::Linear;
}

// A delay of 0.5 s and two loops of 1 s span 2.5 s. This is measured once, on insertion, so set a
// tween's delay and loops before adding it.
float Sequence::Span(const Tween& t) {
    return t.delay_ + t.Duration(true);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    return Insert(end_, tween);
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->inSequence_) return *this;
    tween->inSequence_ = true;
    tween->playing_ = false;
    // An endless span would make the sequence's duration infinite.
    if (tween->loops_ < 0) tween->loops_ = 1;
    time = std::max(0.0f, time);
    items_.push_back({time, tween, nullptr});
    end_ = std::max(end_, time + Span(*tween));
    duration_ = end_;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    duration_ = end_;
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    time = std::max(0.0f, time);
    items_.push_back({time, nullptr, std::move(fn)});
    end_ = std::max(end_, time);
    duration_ = end_;
    return *this;
}

bool Sequence::TargetsAlive() const {
    if (!target_.alive()) return false;
    for (const Item& it : items_)
        if (it.tween && !it.tween->TargetsAlive()) return false;
    return true;
}

bool Sequence::Targetless() const {
    if (!Tween::Targetless()) return false;
    for (const Item& it : items_)
        if (it.tween && !it.tween->Targetless()) return false;
    return true;
}

void Sequence::Evaluate(float loopTime, bool forward) {
    float s = duration_ > 0 ? EasedFraction(loopTime) * duration_ : 0.0f;
    // A new loop starts the time line again, so its callbacks fire again.
    float from = forward && s < lastTime_ ? -1.0f : lastTime_;
    auto place = [&](Item& it) {
        if (it.callback) {
            // The range excludes its start and includes its end, so a callback at 1.0 fires on the
            // step from 0.9 to 1.0 and not on the next. One at 0 fires because a fresh time line
            // starts from -1.
            if (forward && from < it.at && it.at <= s) it.callback();
            return;
        }
        Tween& t = *it.tween;
        float ct = s - it.at - t.delay_;
        // A tween not yet reached stays unstarted, so it reads its start value when its turn
        // comes. A started one is still placed, at 0, when the head moves back before it.
        if (ct < 0 && !t.started_) return;
        t.SetPosition(std::clamp(ct, 0.0f, t.Duration(true)));
    };
    size_t n = items_.size();
    // Going back, later tweens are undone first so the earliest start values win.
    if (forward)
        for (size_t i = 0; i < n && i < items_.size(); ++i)
            place(items_[i]);
    else
        for (size_t i = n; i-- > 0;)
            place(items_[i]);
    // Stored when going back as well, so callbacks passed in reverse fire again on the way
    // forward.
    lastTime_ = s;
}

} // namespace bd
