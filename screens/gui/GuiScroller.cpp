/*
 * Keeps one scroll offset and moves it by drags, inertia or direct positioning. UpdateSliding
 * turns GUI events into drag steps and, at the release, into dropInertia; Update then spends that
 * inertia frame by frame. Both subtract their step from the offset, so a positive step moves
 * towards the end of the list. Init has to run first, because a maxNegativeOffset of 0 turns
 * sliding off.
 */
#include "screens/gui/GuiScroller.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUISystem.h"
#include "engine/time/Time.h"
#include "foundation/VideoModeSupport.h"

#include <algorithm>
#include <cmath>

namespace bd {

void GuiScroller::Init(int recordsCount) {
    // In a view of 300 with cells of 50 and half a cell of free space, 10 cells give 300 - 500 -
    // 25 = -225. 5 cells give 25, cut to 0: everything fits.
    const float space = GetScrollRectSize() - oneRecordSize * static_cast<float>(recordsCount) -
                        oneRecordSize * lastCellSpaceFactor;
    maxNegativeOffset = std::min(space, 0.0f);
    set_curScrollOffset(0);
}

void GuiScroller::Stop() {
    isSliding = false;
    dropInertia = 0;
}

void GuiScroller::Reset() {
    Stop();
    set_curScrollOffset(0);
}

void GuiScroller::ToBegin() {
    Reset();
}

void GuiScroller::ToEnd() {
    Stop();
    set_curScrollOffset(maxNegativeOffset);
}

void GuiScroller::ToCell(int recordNum, int recordsCount) {
    ToBegin();
    // The range must be known before the clamp below: with the limit -225, cell 3 lands at -150
    // and cell 9 at -225 instead of -450.
    Init(recordsCount);
    if (canSlide())
        set_curScrollOffset(std::max(-oneRecordSize * static_cast<float>(recordNum), maxNegativeOffset));
}

void GuiScroller::SetVisibleCell(int cell, float progressFactor, float inertiaStrengh) {
    isSliding = false;
    if (!canSlide()) return;
    // With a view of 300 and cells of 50, cell 7 at progressFactor 1 gives -350 + 250 = -100,
    // which puts the cell at 250 to 300, against the end edge.
    float target =
        -oneRecordSize * static_cast<float>(cell) + (GetScrollRectSize() - oneRecordSize) * progressFactor;
    dropInertia = maxDropSpeed * inertiaStrengh;
    // Update subtracts the inertia, so it must be negative to go on in the direction of a growing
    // offset.
    if (target > _curScrollOffset) dropInertia = -dropInertia;
    // A target beyond the list's ends stops at the end, with nothing left to coast into.
    if (target > 0 || target < maxNegativeOffset) {
        target = math::Clamp(target, maxNegativeOffset, 0.0f);
        dropInertia = 0;
    }
    set_curScrollOffset(target);
}

void GuiScroller::DoSlide(float slide) {
    if (slide == 0 || !canSlide()) return;
    SetClamped(_curScrollOffset - slide);
}

// Does no clamping, so callers passing a free value, as SetFromScrollBar does, must keep it in
// range themselves.
void GuiScroller::set_curScrollOffset(float value) {
    if (value != _curScrollOffset) isOffsetChanged = true;
    _curScrollOffset = value;
}

void GuiScroller::SetClamped(float value) {
    set_curScrollOffset(math::Clamp(value, maxNegativeOffset, 0.0f));
}

void GuiScroller::UpdateSliding() {
    if (maxNegativeOffset == 0) return;
    Event& e = Event::current();
    const Vec2 pos = e.mousePosition();
    if (!isSliding) {
        if (e.type == EventType::MouseDown) {
            pressedPos = pos;
            fistDownInScrollRect = scrollRect.Contains(pos);
            // Touching a coasting list stops it.
            if (fistDownInScrollRect) dropInertia = 0;
        } else if (e.type == EventType::MouseDrag && fistDownInScrollRect) {
            // The drag starts from the present position, not from the press, so the list does not
            // jump by the distance already travelled.
            if ((pos - pressedPos).Length() > minDeltaToDrag && scrollRect.Contains(pos)) {
                isSliding = true;
                dropInertia = 0;
                lastMousePosition = pos;
            }
        }
        return;
    }
    // Moving from 200 to 190 gives 10, which lowers the offset by 10, so the cells follow the
    // pointer.
    float delta = Along(lastMousePosition) - Along(pos);
    if (std::isinf(delta)) delta = prevSlide;
    bool ended = false;
    float release = 0;
    if (e.type == EventType::MouseUp && e.button == 0) {
        isSliding = false;
        // Consumed here, before the owner draws its cells, so that ending a drag does not click
        // one.
        e.Use();
        ended = true;
        release = delta;
    } else if (e.type == EventType::Repaint && !GUISystem::input().buttonHeld[0]) {
        isSliding = false;
        ended = true;
        release = delta / -3;
    } else if (e.type == EventType::Repaint && delta != prevSlide) {
        // A step equal to the last one waits: the reference stays, so it is applied whole later.
        lastMousePosition = pos;
        if (delta != 0) SetClamped(_curScrollOffset - delta);
        // Holding still stores 0, so an earlier fast step does not make the list coast after a
        // pause.
        prevSlide = delta;
    }
    if (ended && moveElasticFriction > 0) {
        // The last repaint may already have moved the reference to the release point, leaving a
        // release step near 0. The larger step counts: 12 against 0 gives 12, or 6 at a dpiFactor
        // of 2.
        const float speed = std::fabs(prevSlide) > std::fabs(release) ? prevSlide : release;
        const float dpi = VideoModeSupport::dpiFactor > 0 ? VideoModeSupport::dpiFactor : 1;
        dropInertia = speed / dpi;
    }
}

void GuiScroller::Update() {
    if (isSliding || dropInertia == 0) return;
    const float t = math::Clamp01(Time::unscaledDeltaTime * moveElasticFriction);
    // Smooth easing of the damping: 0.1 s at friction 5 gives t 0.5 and s 0.75 - 0.25 = 0.5, so an
    // inertia of 40 falls to 20.
    const float s = 3 * t * t - 2 * t * t * t;
    dropInertia *= 1 - s;
    // Just the step is limited; the inertia keeps its full value, so a strong throw runs at
    // maxDropSpeed for longer.
    const float step = math::Clamp(dropInertia, -maxDropSpeed, maxDropSpeed);
    if (step != 0 && canSlide()) SetClamped(_curScrollOffset - step);
    if (std::fabs(dropInertia) < 0.01f) dropInertia = 0;
}

float GuiScroller::GetScrolledValue(int cell) const {
    return oneRecordSize * static_cast<float>(cell) + _curScrollOffset;
}

bool GuiScroller::IsCellVisible(int cell) const {
    const float p = GetScrolledValue(cell);
    // Touching an edge counts as visible: at offset -50 with cells of 50, cell 0 ends exactly at 0
    // and is still included.
    return p + oneRecordSize >= 0 && p <= GetScrollRectSize();
}

bool GuiScroller::IsCellFullVisible(int cell) const {
    const float p = GetScrolledValue(cell);
    return p >= 0 && p + oneRecordSize <= GetScrollRectSize();
}

bool GuiScroller::IsCellHiddenByTopLeft(int cell) const {
    return GetScrolledValue(cell) < 0;
}

bool GuiScroller::IsCellHiddenByBottomRight(int cell) const {
    return GetScrollRectSize() < GetScrolledValue(cell) + oneRecordSize;
}

int GuiScroller::GetUpperLeftFullCell() const {
    if (oneRecordSize <= 0) return 0;
    // At offset -75 with cells of 50, 1.5 rounds up to cell 2, which starts at 25; cell 1 starts
    // at -25 and is cut.
    return static_cast<int>(std::ceil(-_curScrollOffset / oneRecordSize));
}

int GuiScroller::GetDownRightFullCell() const {
    if (oneRecordSize <= 0) return 0;
    // With a view of 300 and offset -75, 375 / 50 = 7.5 gives 7 - 1 = 6, the cell from 225 to 275.
    // The number of records is not known here, so a short list can give an index past its last
    // cell and the caller must limit it.
    return static_cast<int>(std::floor((GetScrollRectSize() - _curScrollOffset) / oneRecordSize)) - 1;
}

} // namespace bd
