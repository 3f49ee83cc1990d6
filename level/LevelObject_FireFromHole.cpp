/*
 * Moves a fire effect from the road's end back toward its start and removes the front ball of the
 * train nearest the hole once the fire has passed that train's head. The distance run drives both
 * the effect's place and the end test, and burnt balls are counted toward a limit from GamePrefs.
 */
#include "level/LevelObject_FireFromHole.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/GamePrefs.h"
#include "level/SFXManager.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/Wagon.h"

namespace bd {

LevelObject_FireFromHole::LevelObject_FireFromHole(Railroad& fire_road) : road(fire_road) {
    road_len = road.length;
    fx = SFXManager::SpawnFX("FX_Bonus_FIRE_FROM_HOLE", road.GetPositionOnRoad(road_len));
}

void LevelObject_FireFromHole::Advance() {
    cur_distance += Time::deltaTime * GamePrefs::instance()->BONUS_PARAMS.FIREFROMHOLE_SPEED;
    if (cur_distance > road_len) return;
    const float d = road_len - cur_distance;
    if (GameObject* effect = fx.get()) effect->transform().SetPosition(road.GetPositionOnRoad(d));

    Train* train = road.GetNearHoleTrain();
    // Positions count from the road's start: with road_len 50 and cur_distance 10, d is 40, so a
    // head at 42 burns and one at 40 does not yet.
    if (!train || d >= train->GetHeadPosition()) return;
    Wagon* front = train->GetLastWagon();
    Ball* ball = front ? front->RemoveBall() : nullptr;
    // A wagon left without its ball goes at the train's next step.
    train->need_clear_empty_wagons = true;
    // An empty front wagon adds nothing to the count.
    if (!ball) return;
    ++destroyed_balls;
    ball->DestroyBall(true);
}

bool LevelObject_FireFromHole::IsDone() const {
    return cur_distance > road_len ||
           static_cast<float>(destroyed_balls) >= GamePrefs::instance()->BONUS_PARAMS.FIREFROMHOLE_BALLS ||
           road.GetTrainsCount() == 0;
}

void LevelObject_FireFromHole::Clear() {
    if (GameObject* effect = fx.get()) World::Destroy(effect);
    // With the reference dropped, a repeated call finds no effect to destroy.
    fx.reset();
}

} // namespace bd
