/*
 * Counts down a random interval with the frame time and, when it runs out, draws the next interval
 * and a new alpha.
 */
#include "level/special/CandleLight.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

void CandleLight::Awake() {
    if (!sprite) sprite = GetComponent<Sprite>();
    strengthK1 = std::clamp(strengthK1, 0.0f, 1.0f);
    time_out = Random::Range(timePeriodRange.x, timePeriodRange.y);
}

void CandleLight::Update() {
    time_out -= Time::deltaTime;
    if (time_out > 0) return;
    time_out = Random::Range(timePeriodRange.x, timePeriodRange.y);
    // With a range of 0 to 1 and strengthK1 at 0.5, the alpha stays between 0 and 0.5.
    if (Sprite* s = sprite.get()) s->SetAlpha(range.x + (range.y - range.x) * Random::value() * strengthK1);
}

} // namespace bd
