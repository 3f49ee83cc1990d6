/*
 * Measures real time between frames, because scaled frame time stands still during a pause.
 */
#include "level/PSPauseAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace bd {

void PSPauseAnimator::Awake() {
    lastRealTime_ = Time::realtimeSinceStartup;
    system_ = GetComponent<ParticleSystem>();
}

void PSPauseAnimator::Update() {
    const float now = Time::realtimeSinceStartup;
    const float elapsed = now - lastRealTime_;
    // Updated in unpaused frames too, so a pause never begins with a large jump.
    lastRealTime_ = now;
    if (Time::timeScale == 0 && system_ && elapsed > 0) system_->Simulate(elapsed, true);
}

} // namespace bd
