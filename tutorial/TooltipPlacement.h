#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace bd {

// Where lesson bubbles may stand: clear of the roads the chains are about to roll over.
class TooltipPlacement final {
public:
    TooltipPlacement() = delete;

    // Reference-GUI squares, one ball wide, along every road from the rear of its rearmost chain
    // (the road's start when it has none yet) to its hole.
    static std::vector<Rect> RoadAhead();
    // True when `box` overlaps none of `keepOut`.
    static bool IsClear(const Rect& box, const std::vector<Rect>& keepOut);
};

} // namespace bd
