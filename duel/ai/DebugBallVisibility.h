#pragma once

#include "engine/core/Component.h"

namespace bd {

// Debug marks of a chain ball: whether each side's launcher reaches it and from which sideways
// offset, and the gap to the next ball when it is too wide. The engine has no scene-view lines, so
// the marks are kept for inspection and not drawn.
class DebugBallVisibility final : public Component {
    BD_TYPE(DebugBallVisibility, Component)

public:
    DebugBallVisibility() = default;

    // The opponent's launcher above reaches the ball.
    bool drawUp = false;
    float upXOffset = 0;
    // The player's launcher below reaches the ball.
    bool drawDown = false;
    float downXOffset = 0;
    // The gap to the next ball is wider than the connect distance; ten times that gap.
    bool drawDist = false;
    float distLen = 0;
};

} // namespace bd
