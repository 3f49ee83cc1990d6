#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "level/LogicEvent.h"
#include "road/BallGenerator.h"

#include <string>

namespace bd {

class BeetleBrain;

// The beetle spawner of a ring level: found by the level, enabled with play and disabled at its
// end. Sends beetles carrying a ball of its generator's next colour across the screen at the
// height of the rings; its beetles are its children.
class BeetleSpawner final : public Component {
    BD_TYPE(BeetleSpawner, Component)

public:
    BeetleSpawner() = default;

    // --- Settings ------------------------------------------------------------------------------

    std::string beetleTemplate;
    // Spawns per second.
    Vec2 spawnFreqRange{1, 1};
    // Units per second.
    Vec2 speedRange{1, 1};
    float fireOffset = 0;
    float minimalTargetHeihgt = 1;
    BallGenerator generator;

    // --- Run-time state ------------------------------------------------------------------------

    float time_to_next_spawn = 0;
    // World x of the screen's left and right edges, and how far inside them beetles fire.
    static inline Vec2 x_range{-8, 8};
    static inline float fire_offset = 0;

    // Subscribes to the running ring level's end.
    void Awake() override;
    // Debug layer: the two fire limits.
    void OnDrawGizmos() override;
    void OnDestroy() override;
    void Update() override;
    // The ring level was won or lost.
    void OnCircleLevelEnd();
    // Every beetle dies and the spawner disables itself.
    void OnLevelEnd();

    // One frame with the level's step.
    void Step(float dt);
    // A beetle with a ball of the generator's next colour; none when it yields no colour.
    BeetleBrain* SpawnBeetle();
    // Starts a beetle from the left (moving right) or from the right at height `y`.
    void StartBeetle(BeetleBrain& beetle, bool fromLeft, float speed, float y) const;
    // A height within the rings that are not done, or around 0 without any.
    float CalcNewBeetleY() const;
    // Seconds to the next spawn: 1 over a rate drawn from spawnFreqRange.
    float NextSpawnTime() const;

private:
    EventSubscription levelEndSub_;
};

} // namespace bd
