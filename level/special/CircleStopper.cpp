/*
 * Animates a marker's scale and rotation from its distance to the closest unfinished ring. An
 * update first gets the rate factor from CalcDistanceFactor, which also sets the pulse's end value
 * and the turn speed, and then advances the pulse clock with it.
 */
#include "level/special/CircleStopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "foundation/GameManager.h"
#include "level/special/CircleController.h"
#include "level/special/CircleLevel.h"

#include <algorithm>

namespace bd {

void CircleStopper::Awake() {
    pulseEnd_ = pulseScaleRange.x + pulseScaleRange.y;
    sprite_ = gameObject()->GetComponentInChildren<Sprite>(true);
}

float CircleStopper::PulseAt(float t) const {
    const float k = pulsePeriod > 0 ? std::clamp(t / pulsePeriod, 0.0f, 1.0f) : 1.0f;
    return pulseScaleRange.x + (pulseEnd_ - pulseScaleRange.x) * EaseValue(pulseEaseType, k);
}

float CircleStopper::CalcDistanceFactor() {
    nearCircle.reset();
    minDistance = 100;
    const Vec3 at = transform().position();
    if (const CircleLevel* level = CircleLevel::instance.get()) {
        for (CircleController* ring : level->Circles()) {
            if (ring->IsDone()) continue;
            // Measured to the ring's rim, so it is negative once the marker lies inside the ring;
            // the clamp below turns that into 0.
            const float d = Vec3::Distance(at, ring->transform().position()) - ring->cur_radius;
            if (d < minDistance) {
                minDistance = d;
                nearCircle = ring;
            }
        }
    }
    // With the default settings and a ring 2.5 away, k is 0.5: the pulse peaks at 1.6, the turn
    // runs at 0.6 of rotateSpeed and the rate factor is 2.
    const float k =
        speedUpPulseDistance > 0 ? std::clamp(minDistance / speedUpPulseDistance, 0.0f, 1.0f) : 1.0f;
    pulseEnd_ = pulseScaleRange.x + (1 - k) * pulseScaleRange.y;
    rotateSpeedCurrent = ((1 - k) + 0.1f) * rotateSpeed;
    return maxChastota + k * (1 - maxChastota);
}

void CircleStopper::Update() {
    const CircleLevel* level = CircleLevel::instance.get();
    if (!level || level->circles.empty()) return;
    const float factor = CalcDistanceFactor();
    time += GameManager::dt * factor;
    if (time > 2 * pulsePeriod) time = 0;
    // A triangle wave over the pulse: up in the first period, back down in the second.
    const float value = PulseAt(time < pulsePeriod ? time : 2 * pulsePeriod - time);
    if (sprite_) sprite_->scale = Vec3{value, value, sprite_->scale.z};
    transform().Rotate(Vec3{0, 0, rotateSpeedCurrent * GameManager::dt});
}

} // namespace bd
