#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace bd {

// Tweens and callbacks placed on one time line; the sequence plays, loops and is controlled as one
// tween. A tween put in a sequence is driven by it alone (an endless one plays one loop).
class Sequence final : public Tween {
public:
    explicit Sequence(TweenTarget target = {});

    // Starts `tween` where the sequence ends now.
    Sequence& Append(const TweenPtr& tween);
    // Starts `tween` at `time` seconds into the sequence.
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& InsertCallback(float time, std::function<void()> fn);
    Sequence& AppendCallback(std::function<void()> fn) { return InsertCallback(end_, std::move(fn)); }

    bool TargetsAlive() const override;
    bool Targetless() const override;
    size_t Count() const { return items_.size(); }

protected:
    void Evaluate(float loopTime, bool forward) override;
    void OnRewound() override { lastTime_ = -1; }

private:
    struct Item {
        float at = 0;
        TweenPtr tween;
        std::function<void()> callback;
    };
    static float Span(const Tween& t);

    std::vector<Item> items_;
    float end_ = 0;
    float lastTime_ = -1;
};

} // namespace bd
