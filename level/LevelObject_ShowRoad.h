#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "level/LevelObject.h"

namespace bd {

class Railroad;

// A glow that runs along a road from its start to its hole at the level start, to show the
// road's course. The right mouse button or the user's cancel sends it to the end at once.
class LevelObject_ShowRoad final : public LevelObject {
public:
    // The effect "FX/FX_ShowRoad" starts at the road's start.
    explicit LevelObject_ShowRoad(Railroad& shown_road);
    ~LevelObject_ShowRoad() override = default;

    void Advance() override;
    bool IsDone() const override;
    // The glow's emitters stop and are let go, so their particles fade out on their own.
    void Clear() override;

    Railroad& road;
    // Distance run from the road's start.
    float cur_dist = 0;
    // Units per second, SHOW_ROAD_SPEED at creation.
    float speed = 0;
    Ref<GameObject> fx;
};

} // namespace bd
