#pragma once

namespace bd {

// Upper, middle, lower row by left, centre, right column: where a text sits in its box or on its point.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace bd
