#pragma once

#include "engine/core/Component.h"

namespace bd {

// Draws the level's top and bottom limits (the LEVEL_TOP_OFFSET and LEVEL_BOTTOM_OFFSET tunables)
// as two yellow lines on the debug layer.
class DrawLevelRange final : public Component {
    BD_TYPE(DrawLevelRange, Component)

public:
    void OnDrawGizmos() override;

    bool disbaleDraw = false;
};

} // namespace bd
