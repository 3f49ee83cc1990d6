#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/PredictableRnd.h"
#include "level/LogicEvent.h"

#include <cstdint>
#include <vector>

namespace bd {

class Ball;
class SpawnerBase;

// On the player's collapses, with a chance spread evenly over a cycle, has the spawner beside
// it throw something from the centre of the collapsed balls.
class CollapseSpawner final : public Component {
    BD_TYPE(CollapseSpawner, Component)

public:
    CollapseSpawner() = default;

    // Makes the chance, listens to collapses, takes the spawner on this object.
    void Start() override;
    void OnDestroy() override { Release(); }
    void Release();

    // One try per ball beyond `minMathBallsToTry` − 1; the first hit spawns, once.
    void OnCollapseBegin(const std::vector<Ball*>& balls, bool is_final);

    int32_t spawnTryCycle = 0;
    int32_t minMathBallsToTry = 3;
    float randomSpawnOffsetX = 0.01f;
    // Half-width of the random offset of the spawn point's z.
    float randomSpawnOffsetY = 0.01f;
    Ref<SpawnerBase> spawner;
    PredictableRnd collapseSpawnChance;

private:
    EventSubscription collapseSub_;
};

} // namespace bd
