#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace bd {

class LevelPoint;

// A point of the world map that leads to another map.
class GotoMapPoint final : public Component {
    BD_TYPE(GotoMapPoint, Component)

public:
    // Goes to the map this point leads to.
    void OnMouseDown();

    // Points a gamepad move leads to: 0 none, negative a map point.
    int32_t leftJumpLevelNum = 0;
    int32_t rightJumpLevelNum = 0;
    int32_t upJumpLevelNum = 0;
    int32_t downJumpLevelNum = 0;
    // The level point this one hangs on.
    Ref<LevelPoint> parentPoint;
};

} // namespace bd
