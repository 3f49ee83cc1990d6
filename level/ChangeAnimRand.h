#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

class SkeletonAnimation;

// Idle variation of a skeleton: the base idle a random number of times, then the extended idle once.
class ChangeAnimRand final : public Component {
    BD_TYPE(ChangeAnimRand, Component)
public:
    // The base idle plays a whole number of times in [downPlayTimes, upperPlayTimes).
    int downPlayTimes = 3;
    int upperPlayTimes = 10;
    std::string baseAnimName = "idle1";
    std::string extendetAnimName = "idle2";
    bool baseAnimPlaying = true;

    void Start() override;
    void Update() override;
};

} // namespace bd
