#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace bd {

class Animation;

// The launcher's character animation, on a child of the launcher next to its Animation: idle, move,
// fire and, now and then, a second idle. The template binds the clips' end to OnEndAnimation
// through the event "OnEndAnimation".
class RocketAnimCtrl final : public Component {
    BD_TYPE(RocketAnimCtrl, Component)

public:
    using Clip = std::shared_ptr<const AnimationClip>;

    // Name of the clip event that calls OnEndAnimation.
    static constexpr const char* kEndEvent = "OnEndAnimation";

    RocketAnimCtrl() = default;

    void Awake() override;
    // Takes the animation's assigned clip as the last one and starts the second-idle pauses.
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    void PlayFireAnimation();
    void PlayMoveAnimation();
    void PlayIdleAnimation();
    void PlayIdle2Animation();
    void OnEndAnimation();

    Clip idleAnimation;
    Clip fireAnimation;
    Clip moveAnimation;
    Clip idle2Animation;
    float idle2MinPause = 5;
    float idle2Delta = 5;
    Clip last_animation;

private:
    Routine Idle2Loop();
    Animation* Anim() const;
    bool CrossFade(const Clip& clip, float fade);
};

} // namespace bd
