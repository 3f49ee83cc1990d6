#pragma once

#include "engine/core/Math.h"

#include <string>

namespace bd {

// A text label of a window, drawn by its owner at an offset.
class GuiExLabel final {
public:
    // Fetches the text for locID again and rebuilds the style.
    void InitUpdate();
    // Draws the label moved by (x, y).
    void Draw(float x, float y);

    // Localization key of the text.
    std::string locID;
    // Rectangle relative to the owner.
    Rect rect{0, 0, 100, 100};
};

} // namespace bd
