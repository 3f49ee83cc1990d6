#include "level/RocketLinks.h"

#include "duel/DuelEnemyRocketSlide.h"
#include "engine/core/GameObject.h"
#include "level/Rocket.h"
#include "level/SlideRocket.h"

namespace bd {

bool RocketLinks::IsAllTrainsStay() {
    return false;
}

bool RocketLinks::IsRocketBallsFilterDisabled() {
    return false;
}

bool RocketLinks::GetNearBallPos(bool /*is_forward*/, const Ball& /*ball*/, Vec3& /*position*/,
                                 Quat& /*rotation*/) {
    return false;
}

DuelEnemyRocketSlide* RocketLinks::EnemyRocketOf(const Rocket* rocket) {
    return rocket ? rocket->GetComponent<DuelEnemyRocketSlide>() : nullptr;
}

SlideRocket* RocketLinks::SlideOf(const DuelEnemyRocketSlide* enemy) {
    return enemy ? enemy->GetComponent<SlideRocket>() : nullptr;
}

} // namespace bd
