/*
 * Gives a player's collapse a number of chances, growing with its size, to make the neighbouring
 * spawner throw something. Start subscribes to collapses with a handler that captures this, so
 * Release must end the subscription before the component goes.
 */
#include "road/CollapseSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/SpawnerBase.h"

namespace bd {

void CollapseSpawner::Start() {
    collapseSpawnChance = PredictableRnd(spawnTryCycle);
    collapseSub_ = LogicEvents::OnCollapseBallsBegin.Add(
        [this](const LogicEvents::BallList& balls, bool final) { OnCollapseBegin(balls, final); });
    spawner = Ref<SpawnerBase>(GetComponent<SpawnerBase>());
}

void CollapseSpawner::Release() {
    collapseSub_.Reset();
}

void CollapseSpawner::OnCollapseBegin(const std::vector<Ball*>& balls, bool /*is_final*/) {
    // Only the player's shots reward.
    if (Ball::last_fire_player_id > 0) return;
    SpawnerBase* target = spawner.get();
    if (!target || target->IsEmpty()) return;
    // With a minimum of 3, a collapse of 3 balls gets 1 try, 5 balls get 3, and 2 balls get none.
    const int tries = static_cast<int>(balls.size()) - minMathBallsToTry + 1;
    if (tries <= 0) return;
    const Vec3 centre = BallManager::CalcCenter(balls);
    for (int i = 0; i < tries; ++i) {
        if (!collapseSpawnChance.Next()) continue;
        const float x = Random::Range(-randomSpawnOffsetX, randomSpawnOffsetX);
        const float y = Random::value() * 0.01f;
        const float z = Random::Range(-randomSpawnOffsetY, randomSpawnOffsetY);
        target->Spawn(balls, centre + Vec3(x, y, z));
        // Stops at the first hit, so the remaining tries are not drawn.
        return;
    }
}

} // namespace bd
