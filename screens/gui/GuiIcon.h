#pragma once

#include "engine/core/Math.h"

namespace bd {

// A picture of a window, drawn by its owner at an offset.
class GuiIcon final {
public:
    // Draws the icon moved by (x, y).
    void Draw(float x, float y);

    // Rectangle relative to the owner; 0 × 0 takes the picture's size.
    Rect rect{};
};

} // namespace bd
