#pragma once

#include "engine/core/Component.h"

namespace bd {

// The settings the water circles start from.
struct WaterCirclesDefaults {
    static constexpr float size = 0.29078609f;
    static constexpr float lifespan = 3.5369821f;
    static constexpr float size_grow = 0.45f;
};

// Edit-time settings of a water-circle particle system. In the running game it removes itself at
// creation and the particle system keeps its own settings.
class WaterCycles final : public Component {
    BD_TYPE(WaterCycles, Component)
public:
    float size = 0.1f;
    float lifespan = 5;
    float size_grow = 0.25f;

    void Awake() override;
    // Takes the three WaterCirclesDefaults values.
    void Defaults();
};

} // namespace bd
