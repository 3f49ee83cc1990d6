/*
 * Start looks up the optional animator and sprite, then runs StartLater, which waits, sets "Play"
 * and passes into the endless SpeedLoop. Without an animator the routines keep waiting but change
 * nothing.
 */
#include "level/AnimationOffset.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

#include <cmath>

namespace bd {

namespace {

// A uniform value in [lo, hi] rounded to the nearest whole number, halves to even.
float WholeRandom(float lo, float hi) {
    // Rounding gives the end values half the share of inner ones: over 0 to 3, 0 comes only from
    // draws up to 0.5.
    return std::nearbyint(Random::Range(lo, hi));
}

} // namespace

void AnimationOffset::Start() {
    animator_ = GetComponent<Animator>();
    sprite_ = GetComponent<Sprite>();
    if (RandomXFlip && sprite_ && Random::Range(0, 100) > 50) sprite_->flipX = !sprite_->flipX;
    StartRoutine(StartLater(RandomTimeStart ? WholeRandom(0, 3) : TimeStart));
}

// A loop already running is not stopped, so both then set the speed.
void AnimationOffset::Restart() {
    StartRoutine(SpeedLoop());
}

Routine AnimationOffset::StartLater(float delay) {
    co_await WaitForSeconds{delay};
    if (animator_) animator_->SetBool("Play", true);
    co_await SpeedLoop();
}

Routine AnimationOffset::SpeedLoop() {
    for (;;) {
        co_await WaitForSeconds{WholeRandom(1, 4)};
        if (animator_) animator_->SetFloat("Speed", Random::Range(0.3f, 1.5f));
    }
}

} // namespace bd
