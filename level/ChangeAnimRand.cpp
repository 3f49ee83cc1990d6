/*
 * Alternates two idle animations by polling: whenever the skeleton has stopped, Update starts the
 * next one and flips baseAnimPlaying.
 */
#include "level/ChangeAnimRand.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace bd {

void ChangeAnimRand::Start() {
    if (SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>()) skeleton->Stop();
}

void ChangeAnimRand::Update() {
    SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton || skeleton->IsPlaying()) return;
    // The flag tells which animation comes next, not which one is running.
    if (baseAnimPlaying) {
        skeleton->Play(baseAnimName, Random::Range(downPlayTimes, upperPlayTimes));
        baseAnimPlaying = false;
    } else {
        skeleton->Play(extendetAnimName, 1);
        baseAnimPlaying = true;
    }
}

} // namespace bd
