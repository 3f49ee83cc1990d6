#pragma once

namespace bd {

// The nine anchor points of a rectangle, row by row from the top.
enum class ANCHOR : int {
    LEFT_TOP = 0,
    MIDDLE_TOP = 1,
    RIGHT_TOP = 2,
    LEFT_MIDDLE = 3,
    CENTER = 4,
    RIGHT_MIDDLE = 5,
    LEFT_BOTTOM = 6,
    MIDDLE_BOTTOM = 7,
    RIGHT_BOTTOM = 8,
};

} // namespace bd
