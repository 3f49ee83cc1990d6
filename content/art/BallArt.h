#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace bd {

// The shaded balls: 14 colours, each in rolling frames with a stripe turning about the ball.
class BallArt final {
public:
    static constexpr int kColors = 14;
    static constexpr int kFrames = 16;
    static constexpr int kSize = 64; // pixels; one ball is one world unit across

    // "COLOR1_BLUE" ... "COLOR14_GREENYELLOW"; "" out of range.
    static const char* ColorName(int type);
    // Body colour (which 0) and stripe colour (which 1) of a ball colour.
    static Color BodyColor(int type);
    static Color StripeColor(int type);
    // One frame: the stripe turned by phase / kFrames of half a turn (the pattern repeats every half turn).
    static Image DrawBall(int type, int phase);
    // A flat disc of the body colour for small icons (the launcher's next-ball marker).
    static Image DrawDot(int type, int size);
};

} // namespace bd
