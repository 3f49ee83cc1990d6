#pragma once

#include "engine/render/Image.h"

namespace bd {

// The hint bubble's pictures: a light rounded box (nine-slice, border kBorder) and the arrow that
// points from the box's bottom edge down to the thing explained.
class TooltipArt final {
public:
    TooltipArt() = delete;

    static constexpr int kBoxSize = 64;
    static constexpr int kBorder = 20;
    static constexpr int kArrowWidth = 28;
    static constexpr int kArrowHeight = 24;

    static Image DrawBox();
    static Image DrawArrow();
};

} // namespace bd
