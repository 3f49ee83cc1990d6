#pragma once

#include "engine/core/Math.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// The settings of a text drawn with an outline.
struct OutlineLabel {
    Rect rect{};
    std::string Text;
    TextStyle Style;
    Color OutColor = Color::Black();
    Color InnerColor = Color::White();
    float sizeOutLine = 1;
};

} // namespace bd
