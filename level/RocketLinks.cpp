/*
 * Forwards launcher queries to the train manager and converts between launcher types. The two
 * switches test the manager's instance first and answer false without one.
 */
#include "level/RocketLinks.h"

#include "duel/ai/DuelEnemyRocketSlide.h"
#include "engine/core/GameObject.h"
#include "level/Rocket.h"
#include "level/SlideRocket.h"
#include "road/TrainManager.h"

namespace bd {

bool RocketLinks::IsAllTrainsStay() {
    return TrainManager::instance && TrainManager::instance->IsAllTrainsStay();
}

bool RocketLinks::IsRocketBallsFilterDisabled() {
    return TrainManager::instance && TrainManager::instance->disable_rocket_balls_filter;
}

bool RocketLinks::GetNearBallPos(bool is_forward, const Ball& ball, Vec3& position, Quat& rotation) {
    return TrainManager::GetNearBallPos(is_forward, &ball, position, rotation);
}

DuelEnemyRocketSlide* RocketLinks::EnemyRocketOf(const Rocket* rocket) {
    // The type check must come before the cast: static_cast does no checking of its own, and a
    // launcher of another type has to give null.
    if (!rocket || !rocket->GetType().IsA(DuelEnemyRocketSlide::StaticType())) return nullptr;
    return static_cast<DuelEnemyRocketSlide*>(const_cast<Rocket*>(rocket));
}

SlideRocket* RocketLinks::SlideOf(const DuelEnemyRocketSlide* enemy) {
    return const_cast<DuelEnemyRocketSlide*>(enemy);
}

} // namespace bd
