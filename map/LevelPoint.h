#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace bd {

// A level's point on the world map.
class LevelPoint final : public Component {
    BD_TYPE(LevelPoint, Component)

public:
    // False while the point is disabled; a point gets its state from the map screen.
    bool IsNotDisabled() const;
    // Enlarges and restores the point's button for the gamepad's focus.
    void ZoomButFromJoy();
    void unZoomButFromJoy();

    int32_t levelNumber = 0;
    // Points a gamepad move leads to: 0 none, negative a map point.
    int32_t leftJumpLevelNum = 0;
    int32_t rightJumpLevelNum = 0;
    int32_t upJumpLevelNum = 0;
    int32_t downJumpLevelNum = 0;
};

} // namespace bd
