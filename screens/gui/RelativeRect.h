#pragma once

#include "engine/core/Math.h"
#include "foundation/ANCHOR.h"

namespace bd {

// A rectangle placed relative to an anchor point of its parent: `rect` holds the offset and the size.
struct RelativeRect {
    RelativeRect() = default;
    RelativeRect(Rect r, ANCHOR a) : rect(r), anchor(a) {}

    // `rect` offset by the anchor position of a rect-sized box in `parentRect`.
    Rect GetGUIRect(Rect parentRect) const;

    Rect rect{};
    ANCHOR anchor = ANCHOR::LEFT_TOP;
};

} // namespace bd
