#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace bd {

class WispAI;

// Sends wisps across the candles level from alternate sides, the first from the left. A wisp
// entering from the right flies to wispFlyZone, one from the left to the zone mirrored about
// x = 0. Its wisps are its children.
class WispSpawner final : public Component {
    BD_TYPE(WispSpawner, Component)

public:
    WispSpawner() = default;

    // --- Settings ------------------------------------------------------------------------------

    std::string wispTemplate;
    bool boostMode = false;
    int maxWispsOnScreen = 1;
    // Seconds between spawns.
    Vec2 spawnFreqRange{1, 1};
    float boostWispFactor = 5;
    float forceSpeedFactor = 2;
    bool disableAutoSpawn = false;
    Rect wispFlyZone;

    // --- Run-time state ------------------------------------------------------------------------

    float spawn_timer = 0;
    // World x of the screen's left and right edges.
    Vec2 x_range{-8, 8};
    // The side of the next spawn is the left while true.
    bool old_left = true;

    void Awake() override;
    void Update() override;
    // Debug layer: the fly zone and the mirrored zone.
    void OnDrawGizmos() override;

    // One frame of automatic spawning with the level's step.
    void Step(float dt);
    // The wisp limit: maxWispsOnScreen, or its boosted whole part.
    int Limit() const;
    WispAI* SpawnWisp();
    WispAI* ForceSpawnWisp();
    // A wisp that never goes for a candle, leaving `pos`.
    WispAI* SpawnBlindWisp(Vec3 pos);
    void DestroyAllWispers(bool need_reward);
    // wispFlyZone mirrored about x = 0.
    Rect MirroredZone() const;
    // Picks the side and the height of a new wisp and its target zone.
    void GenerateSpawnPos(WispAI& wisp);

private:
    WispAI* Create(Vec3 at);
};

} // namespace bd
