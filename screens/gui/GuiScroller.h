#pragma once

#include "engine/core/Math.h"

namespace bd {

// A list of equal cells scrolled inside a rectangle of a window by dragging with the finger or the
// mouse, coasting after the release. It draws nothing: the owner feeds it the GUI events of its drawing
// pass (UpdateSliding), advances its inertia once per frame (Update) and draws each cell at
// GetScrolledValue(cell) along the axis. The offset is 0 at the start of the list and negative when
// scrolled; dragging, inertia and positioning keep it within [maxNegativeOffset, 0].
class GuiScroller final {
public:
    // --- Setting up and positioning
    // Sets the scroll range for `recordsCount` cells and goes back to the start; call it whenever the
    // number of cells changes.
    void Init(int recordsCount);
    // Offset 0 (ToEnd: maxNegativeOffset), dragging and inertia stopped.
    void Reset();
    void ToBegin();
    void ToEnd();
    // Puts cell `recordNum` at the start edge, or the end of the list when it cannot go that far.
    void ToCell(int recordNum, int recordsCount);
    // Scrolls `cell` into view: progressFactor 0 puts it at the start of the view, 1 at its end; the
    // list then coasts a little further with maxDropSpeed × inertiaStrengh.
    void SetVisibleCell(int cell, float progressFactor, float inertiaStrengh);
    // Moves the offset by -slide, kept in range.
    void DoSlide(float slide);

    float curScrollOffset() const { return _curScrollOffset; }
    // Stores the value as it is; a change sets isOffsetChanged.
    void set_curScrollOffset(float value);
    bool canSlide() const { return maxNegativeOffset < 0; }
    // The size of scrollRect along the scroll axis.
    float GetScrollRectSize() const { return isXSlide ? scrollRect.width : scrollRect.height; }

    // --- Scroll bar coupling
    float GetMaxScrollBarPos() const { return -maxNegativeOffset; }
    float GetScrollBarPos() const { return -_curScrollOffset; }
    void SetFromScrollBar(float pos) { set_curScrollOffset(-pos); }

    // --- Per frame
    // In every drawing pass of the owner before the cells are drawn, with the events in the
    // coordinates of scrollRect. A release that ends a drag is consumed, so no cell gets it.
    void UpdateSliding();
    // Once per frame from the owner's frame step: the inertia, on unscaled time.
    void Update();

    // --- Cell queries (positions along the axis relative to scrollRect)
    float GetScrolledValue(int cell) const;
    bool IsCellVisible(int cell) const;
    bool IsCellFullVisible(int cell) const;
    // Whether cell `cell` is cut by the start (top or left) or the end edge of the view.
    bool IsCellHiddenByTopLeft(int cell) const;
    bool IsCellHiddenByBottomRight(int cell) const;
    // The first and the last cell wholly inside the view.
    int GetUpperLeftFullCell() const;
    int GetDownRightFullCell() const;

    // --- Set by the owner
    // The visible area, in the coordinates of the owner's GUI events.
    Rect scrollRect{0, 0, 100, 100};
    // Size of one cell along the scroll axis.
    float oneRecordSize = 50;
    // How far a press must travel before it becomes a drag.
    float minDeltaToDrag = 10;
    // Damping rate of the inertia per second; 0 leaves no inertia after a release.
    float moveElasticFriction = 0;
    // Largest inertia step per frame.
    float maxDropSpeed = 50;
    // Free space after the last cell, in cells.
    float lastCellSpaceFactor = 0.5f;
    // Set whenever the offset changes; readers clear it.
    bool isOffsetChanged = false;
    // A horizontal list.
    bool isXSlide = false;

    // --- Run time
    float _curScrollOffset = 0;
    // The most negative offset; 0 when every cell fits.
    float maxNegativeOffset = 0;
    bool isSliding = false;
    Vec2 lastMousePosition{};
    float dropInertia = 0;
    Vec2 pressedPos{};
    bool fistDownInScrollRect = false;
    // The last applied drag step.
    float prevSlide = 0;

private:
    // Sets the offset kept within [maxNegativeOffset, 0].
    void SetClamped(float value);
    void Stop();
    float Along(Vec2 v) const { return isXSlide ? v.x : v.y; }
};

} // namespace bd
