#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <functional>

namespace bd {

// Tweens one value read and written through a getter and a setter, from its value when the tween
// starts (after the delay) to an end value.
template <class T> class PropertyTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(TweenTarget target, Getter get, Setter set, T end, float duration)
        : Tween(std::move(target)), get_(std::move(get)), set_(std::move(set)), end_(end) {
        duration_ = duration > 0 ? duration : 0;
        speed_ = duration_;
    }

    Tween& SetRelative(bool on = true) override {
        relative_ = on;
        return *this;
    }
    // The given value becomes the start, set at once; the present value becomes the end.
    Tween& From() override {
        T cur = get_();
        start_ = relative_ ? tweenvalue::Add(cur, end_) : end_;
        end_ = cur;
        relative_ = false;
        fromSet_ = true;
        set_(start_);
        return *this;
    }
    Tween& SetSpeedBased(bool on = true) override {
        speedBased_ = on;
        return *this;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (!fromSet_) start_ = get_();
        if (relative_) end_ = tweenvalue::Add(start_, end_);
        relative_ = false;
        if (speedBased_) duration_ = speed_ > 0 ? tweenvalue::Distance(start_, end_) / speed_ : 0.0f;
    }
    void Evaluate(float loopTime, bool) override {
        set_(tweenvalue::Lerp(start_, end_, EasedFraction(loopTime)));
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    float speed_ = 0;
    bool relative_ = false;
    bool speedBased_ = false;
    bool fromSet_ = false;
};

} // namespace bd
