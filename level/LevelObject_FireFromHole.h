#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "level/LevelObject.h"

namespace bd {

class Railroad;

// A fire that runs back from the road's hole toward its start and burns the front ball of the
// train nearest the hole as it reaches it, one ball per frame, until it has burnt
// FIREFROMHOLE_BALLS balls, run the whole road or no train is left on the road.
class LevelObject_FireFromHole final : public LevelObject {
public:
    // The effect "FX/FX_Bonus_FIRE_FROM_HOLE" starts at the hole.
    explicit LevelObject_FireFromHole(Railroad& fire_road);
    ~LevelObject_FireFromHole() override = default;

    void Advance() override;
    bool IsDone() const override;
    void Clear() override;

    Railroad& road;
    // Distance run from the hole.
    float cur_distance = 0;
    // The road's length at creation.
    float road_len = 0;
    int destroyed_balls = 0;
    Ref<GameObject> fx;
};

} // namespace bd
