#pragma once

#include "engine/core/Math.h"

namespace bd {

// A scrolled list of equal cells.
class GuiScroller final {
public:
    // Whether cell `cell` is cut by the start (top or left) or the end edge of the view.
    bool IsCellHiddenByTopLeft(int cell) const;
    bool IsCellHiddenByBottomRight(int cell) const;
    // The first and the last cell wholly inside the view.
    int GetUpperLeftFullCell() const;
    int GetDownRightFullCell() const;
    // The scroll offset at which cell `cell` is drawn.
    float GetScrolledValue(int cell) const;
    // Scrolls `cell` into view: progressFactor 0 puts it at the start of the view, 1 at its end.
    void SetVisibleCell(int cell, float progressFactor, float inertiaStrengh);

    // Set when the list scrolled or was marked moved; the list's navigation map clears it.
    bool isOffsetChanged = false;
    // A horizontal list.
    bool isXSlide = false;
    Rect scrollRect{};
};

} // namespace bd
