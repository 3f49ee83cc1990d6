#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// Moves its object at a constant speed.
class SimpleMover final : public Component {
    BD_TYPE(SimpleMover, Component)

public:
    // World units per second.
    Vec3 speed;
    // Moves the local position instead of the world position.
    bool moveLocal = true;
    // Uses the level time step instead of the engine's frame time.
    bool useGameDT = true;

    void Update() override;
};

} // namespace bd
