#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace bd {

class Transform;
class Tween;

enum class LoopType {
    Restart, // each loop starts again from the start value
    Yoyo,    // every second loop runs back, the ease mirrored
};

// What a tween animates: a key for the per-target calls, and the engine object whose death ends it.
struct TweenTarget {
    TweenTarget() = default;
    TweenTarget(Object* obj) : key(obj), owner(obj), owned(obj != nullptr) {}
    TweenTarget(Transform* t);
    TweenTarget(Transform& t) : TweenTarget(&t) {}
    // A key that is no engine object (a field, a material): the object owning it ends its tweens when
    // it dies, its scene unloading included.
    TweenTarget(const void* k, Object* obj) : key(k), owner(obj), owned(obj != nullptr) {}

    // False once the owning object is gone; a target without an owner counts as alive.
    bool alive() const { return !owned || owner.alive(); }

    const void* key = nullptr;
    Ref<Object> owner;
    bool owned = false;
};

// Passed to completion callbacks: the tween and the parameters given with the callback.
struct TweenEvent {
    Tween* tween = nullptr;
    const std::vector<std::any>* params = nullptr;

    size_t ParamCount() const { return params ? params->size() : 0; }
    // Parameter `i` when it is a live engine object (passed as Ref<Object>, Ref<GameObject>...), else null.
    Object* ObjectParam(size_t i) const;
};

// Wraps an engine object as a callback parameter that knows when the object dies.
std::any ObjectParam(Object* obj);

using TweenPtr = std::shared_ptr<Tween>;

// A value changing over time: a delay, then `loops` loops of `duration` seconds, eased.
// Settings chain: Tweens::LocalPosition(t, to, 1)->SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).
// Made and driven by Tweens; a killed tween stays a valid object that answers IsActive() false.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    // Seconds before the first loop starts; counted only while playing forward from the start.
    Tween& SetDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        return *this;
    }
    // -1 loops for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled frame time, so a time scale of 0 does not stop it.
    Tween& SetRealTime(bool on = true) {
        realTime_ = on;
        return *this;
    }
    // A tween with auto-kill off stays after completing, to be rewound or played again.
    Tween& SetAutoKill(bool on) {
        autoKill_ = on;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void(const TweenEvent&)> fn, std::vector<std::any> params = {});
    // Called after every change of the value.
    Tween& OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    // Value tweens: the end value counts from the start value; starts from the end value; the
    // duration is a speed in units per second. No effect on sequences.
    virtual Tween& SetRelative(bool on = true) {
        (void)on;
        return *this;
    }
    virtual Tween& From() { return *this; }
    virtual Tween& SetSpeedBased(bool on = true) {
        (void)on;
        return *this;
    }

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (delay included) and playing.
    void Restart();
    // Jumps to the end and fires the completion; a tween that loops for ever jumps to the end of its loop.
    void Complete();
    // Back to the start value, paused, the delay to run again.
    void Rewind();
    // Ends the tween where it stands; with `complete` it jumps to the end first.
    void Kill(bool complete = false);
    // Moves to `seconds` past the delay; a time at or past the end completes it.
    void GoTo(float seconds, bool andPlay = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool IsRealTime() const { return realTime_; }
    float Delay() const { return delay_; }
    // One loop, or every loop (infinity for endless ones).
    float Duration(bool includeLoops = false) const;
    // Seconds into the loops (delay not counted).
    float Elapsed() const { return position_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    const TweenTarget& target() const { return target_; }
    // True when the target, and every target of a sequence's tweens, is alive.
    virtual bool TargetsAlive() const { return target_.alive(); }
    // True when made without a target (a sequence: when none of its tweens has one either).
    virtual bool Targetless() const { return !target_.key && !target_.owned; }

protected:
    explicit Tween(TweenTarget target);
    // Prepares the start values the first time the tween runs.
    virtual void Startup() {}
    // Sets the animated values for `loopTime` seconds into one loop (already mirrored for yoyo).
    virtual void Evaluate(float loopTime, bool forward) = 0;
    virtual void OnRewound() {}
    float EasedFraction(float loopTime) const;

    TweenTarget target_;
    Ease ease_ = Ease::OutQuad;
    float duration_ = 0;

private:
    friend class Tweens;
    friend class Sequence;
    // Advances by one frame of `dt` seconds.
    void Advance(float dt);
    // Moves the play head, applying values and firing callbacks.
    void SetPosition(float pos);
    void EnsureStarted();
    void FireComplete();
    float LoopTime(float pos, int* loop) const;

    float delay_ = 0;
    float delayElapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float position_ = 0;
    int createdFrame_ = 0;
    bool realTime_ = false;
    bool autoKill_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    std::function<void()> onComplete_;
    std::function<void(const TweenEvent&)> onCompleteEvent_;
    std::vector<std::any> completeParams_;
    std::function<void()> onUpdate_;
};

} // namespace bd
