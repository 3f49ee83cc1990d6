/*
 * Runs one named animation as a clock that reports through callbacks. OnEnable puts the component
 * on a tick list that calls Advance, which cuts each step at the loop ends and hands every piece
 * to FireEvents. Handlers may call Play or Stop in the middle of a step; both raise generation_,
 * and Advance and FireEvents give up as soon as it differs from the value they saved.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/TickList.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

namespace bd {

namespace {

// Bounds the work of one step: a 0.01 s animation and a 1 s step would otherwise go round about
// 100 times.
constexpr int kMaxLoopsPerStep = 64;

} // namespace

void SkeletonAnimation::OnEnable() {
    TickList<SkeletonAnimation>::Add(this,
                                     [](SkeletonAnimation& a) { a.Advance(Time::deltaTime * a.timeScale); });
}

void SkeletonAnimation::OnDisable() {
    TickList<SkeletonAnimation>::Remove(this);
}

bool SkeletonAnimation::Play(std::string_view name, int playTimes) {
    const SkeletonAnimationData* a = data ? data->Find(name) : nullptr;
    if (!a) {
        Log::Warning("Skeleton animation not found: " + std::string(name), gameObject());
        return false;
    }
    currentData_ = data; // keeps `current_` valid if the data is replaced while playing
    current_ = a;
    lastName_ = a->name;
    time_ = 0;
    loopsDone_ = 0;
    playTimes_ = playTimes == kOwnSetting ? (a->loop ? kForever : 1) : std::max(0, playTimes);
    playing_ = true;
    fresh_ = true;
    ++generation_;
    if (onStart) {
        // Copied because a handler that calls Play overwrites lastName_ while its own argument is
        // still in use.
        const std::string started = lastName_;
        World::SafeCall(this, "SkeletonStart", [&] { onStart(started); });
    }
    return true;
}

void SkeletonAnimation::Stop() {
    playing_ = false;
    time_ = 0;
    ++generation_;
}

void SkeletonAnimation::FireEvents(float from, float to, bool inclusive) {
    if (!onEvent || !current_) return;
    std::vector<const SkeletonEvent*> due;
    // The start is normally excluded so that an event on the seam of two steps fires once: with
    // steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the first.
    for (const auto& e : current_->events)
        if ((inclusive ? e.time >= from : e.time > from) && e.time <= to) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    unsigned gen = generation_;
    std::string anim = current_->name;
    for (auto* e : due) {
        std::string ev = e->name;
        auto fn = onEvent;
        World::SafeCall(this, "SkeletonEvent", [&] { fn(anim, ev); });
        // After a Play the remaining pointers in `due` may refer to freed data, so this check must
        // come before the next one is read.
        if (generation_ != gen) return;
    }
}

void SkeletonAnimation::Advance(float dt) {
    if (!playing_ || !current_ || dt < 0) return;
    unsigned gen = generation_;
    float len = current_->length;
    bool inclusive = fresh_;
    fresh_ = false;
    if (len <= 0) {
        // A zero-length animation passes its events and ends each loop at once.
        FireEvents(0, 0, true);
        if (generation_ != gen) return;
        ++loopsDone_;
        std::string name = current_->name;
        if (onLoopComplete) World::SafeCall(this, "SkeletonLoop", [&] { onLoopComplete(name); });
        if (generation_ != gen) return;
        if (playTimes_ != kForever && loopsDone_ >= playTimes_) {
            playing_ = false;
            if (onComplete) World::SafeCall(this, "SkeletonComplete", [&] { onComplete(name); });
        }
        return;
    }
    float from = time_;
    float remaining = dt;
    for (int guard = 0; guard < kMaxLoopsPerStep; ++guard) {
        float to = from + remaining;
        if (to < len) {
            FireEvents(from, to, inclusive);
            if (generation_ != gen) return;
            time_ = to;
            return;
        }
        FireEvents(from, len, inclusive);
        if (generation_ != gen) return;
        // With length 1, time 0.75 and a step of 0.5, `to` is 1.25; 0.25 is left for the next
        // pass, which ends at time 0.25.
        remaining = to - len;
        ++loopsDone_;
        std::string name = current_->name;
        if (onLoopComplete) World::SafeCall(this, "SkeletonLoop", [&] { onLoopComplete(name); });
        if (generation_ != gen) return;
        if (playTimes_ != kForever && loopsDone_ >= playTimes_) {
            time_ = len;
            // Cleared before onComplete, so a handler that starts another animation keeps it
            // playing.
            playing_ = false;
            if (onComplete) World::SafeCall(this, "SkeletonComplete", [&] { onComplete(name); });
            return;
        }
        from = 0;
        inclusive = true;
    }
    time_ = 0;
}

} // namespace bd
