#include "duel/ai/DuelEnemyRocketSlide.h"

namespace bd {

void DuelEnemyRocketSlide::InitBalls() {}

bool DuelEnemyRocketSlide::IsTargeting() const {
    return false;
}

void DuelEnemyRocketSlide::StartTargeting(Vec3 /*target_pos*/, float /*x_offset*/, bool /*emulatePlayer*/) {}

} // namespace bd
