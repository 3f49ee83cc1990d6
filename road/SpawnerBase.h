#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace bd {

class Ball;

// Something a collapse spawner throws onto the board; only its kinds are placed.
class SpawnerBase : public Component {
    BD_TYPE(SpawnerBase, Component)

public:
    SpawnerBase() = default;

    // Both throw "not implemented" here.
    virtual bool IsEmpty();
    virtual void Spawn(const std::vector<Ball*>& balls, Vec3 spawn_pos);
};

} // namespace bd
