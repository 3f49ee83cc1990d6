#pragma once

#include "profile/Achieve.h"

namespace bd {

// Records achievement events when an achievement manager exists. Only the members called so
// far; no manager exists yet, so Send records nothing.
class AchievementManager final {
public:
    AchievementManager() = delete;

    static void Send(Achieve::EVENT event, int value = -1);
};

} // namespace bd
