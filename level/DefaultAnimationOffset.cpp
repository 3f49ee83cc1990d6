/*
 * Sets the phase and speed of one animation state, once, at start.
 */
#include "level/DefaultAnimationOffset.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace bd {

void DefaultAnimationOffset::Start() {
    Animation* animation = GetComponent<Animation>();
    if (!animation || animation->States().empty()) return;
    // With no default clip named, the first state is used.
    AnimationState* state = animation->defaultClip.empty() ? animation->States().front().get()
                                                           : animation->GetState(animation->defaultClip);
    if (!state) return;
    // An offset of 0.25 on a 4-second clip starts it at second 1.
    const float k = offsetK1 < 0 ? Random::value() : offsetK1;
    state->time = k * state->length();
    state->speed = Random::Range(speedSpread.x, speedSpread.y);
}

} // namespace bd
