#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace bd {

// Where lesson bubbles may stand: clear of the roads the chains are about to roll over.
class TooltipPlacement final {
public:
    TooltipPlacement() = delete;

    // Reference-GUI squares, one and a half balls wide, a ball apart along every road from the rear
    // of its rearmost chain (the road's start when it has none yet) to its hole.
    static std::vector<Rect> RoadAhead();
    // True when `box` overlaps none of `keepOut`.
    static bool IsClear(const Rect& box, const std::vector<Rect>& keepOut);
    // The top-left corner, on a grid of `step` units inside `zone`, of the w × h box that overlaps
    // none of `keepOut` and lies nearest to `want`; none when no such box fits.
    static std::optional<Vec2> NearestClear(Vec2 want, float w, float h, const Rect& zone,
                                            const std::vector<Rect>& keepOut, float step = 16);
};

} // namespace bd
