#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>

namespace bd {

// The play state of one clip on one player: time, speed, weight. Owned by its Animation.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;   // seconds; may run past the length for looping clips
    float speed = 1;  // 1 plays at normal speed, negative backwards
    float weight = 0; // share in the blended pose
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Once;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }

private:
    friend class Animation;
    float fadeTarget_ = 1;
    float fadeRate_ = 0; // weight change per second while cross-fading
    bool fresh_ = false; // events at the start time still to fire
    unsigned generation_ = 0;
};

} // namespace bd
