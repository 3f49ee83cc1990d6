/*
 * Picks which clip the launcher's character plays, using `last_animation` as the state that
 * decides which changes are allowed. Move and idle replace only each other, the second idle starts
 * only from those two, and fire cuts in from any state. The clips' end event leads back to idle.
 */
#include "level/RocketAnimCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace bd {

namespace {

// Cross-fade length of the move and idle changes.
constexpr float kFade = 0.3f;

} // namespace

Animation* RocketAnimCtrl::Anim() const {
    return GetComponent<Animation>();
}

void RocketAnimCtrl::Awake() {
    if (Animation* anim = Anim())
        anim->OnEvent(kEndEvent, [this](const AnimationEvent&) { OnEndAnimation(); });
}

void RocketAnimCtrl::OnEnable() {
    // Without a starting clip, move and idle requests are ignored until a shot or an end event
    // sets one.
    last_animation.reset();
    if (Animation* anim = Anim()) {
        const std::string& name = anim->defaultClip;
        AnimationState* state = name.empty()
                                    ? (anim->States().empty() ? nullptr : anim->States().front().get())
                                    : anim->GetState(name);
        if (state) last_animation = state->clip;
    }
    StartRoutine(Idle2Loop());
}

Routine RocketAnimCtrl::Idle2Loop() {
    for (;;) {
        // With the defaults a pause lasts 5 to 10 seconds; one that runs out during fire plays
        // nothing and a new pause begins.
        co_await WaitForSeconds{Random::Range(idle2MinPause, idle2MinPause + idle2Delta)};
        PlayIdle2Animation();
    }
}

bool RocketAnimCtrl::CrossFade(const Clip& clip, float fade) {
    Animation* anim = Anim();
    if (!anim || !clip || !anim->CrossFade(clip->name, fade)) return false;
    // Recorded only after the fade was accepted, so a failed change leaves the state as it was.
    last_animation = clip;
    return true;
}

void RocketAnimCtrl::PlayFireAnimation() {
    Animation* anim = Anim();
    if (!anim || !fireAnimation) return;
    anim->Stop();
    if (anim->Play(fireAnimation->name)) last_animation = fireAnimation;
}

void RocketAnimCtrl::PlayMoveAnimation() {
    if (last_animation && last_animation == idleAnimation) CrossFade(moveAnimation, kFade);
}

void RocketAnimCtrl::PlayIdleAnimation() {
    if (last_animation && last_animation == moveAnimation) CrossFade(idleAnimation, kFade);
}

void RocketAnimCtrl::PlayIdle2Animation() {
    if (last_animation && (last_animation == idleAnimation || last_animation == moveAnimation))
        CrossFade(idle2Animation, 0.1f);
}

void RocketAnimCtrl::OnEndAnimation() {
    Animation* anim = Anim();
    if (!anim) return;
    // Idle that ends is stopped before it fades into itself again.
    if (last_animation && last_animation == idleAnimation) anim->Stop();
    CrossFade(idleAnimation, kFade);
}

} // namespace bd
