#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace bd {

class CircleController;
class Sprite;

// A marker of the roulette level: it pulses and turns, faster and wider as a ring comes near.
class CircleStopper final : public Component {
    BD_TYPE(CircleStopper, Component)

public:
    CircleStopper() = default;

    // Start scale and scale amplitude of the pulse.
    Vec2 pulseScaleRange{1, 1.2f};
    float pulsePeriod = 1;
    Ease pulseEaseType = Ease::InOutSine;
    // A ring nearer than this speeds the pulse up.
    float speedUpPulseDistance = 5;
    // Degrees per second.
    float rotateSpeed = 0;
    // Pulse rate factor when a ring touches the marker.
    float maxChastota = 3;

    float rotateSpeedCurrent = 0;
    float time = 0;
    float minDistance = 100;
    Ref<CircleController> nearCircle;

    // Prepares the pulse, whose end value follows the nearest ring.
    void Awake() override;
    void Update() override;
    // Finds the nearest ring, sets the pulse's end value and the turn speed; answers the rate factor.
    float CalcDistanceFactor();
    // The pulse's value at `t` seconds into its period.
    float PulseAt(float t) const;

private:
    float pulseEnd_ = 0;
    Sprite* sprite_ = nullptr;
};

} // namespace bd
