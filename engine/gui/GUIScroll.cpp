/*
 * Draws and drives scroll bars and the scroll views built from them. A bar works without memory of
 * its value: it takes the value in, applies the current event and returns the result, while
 * hotControl and the shared dragGrab carry a drag from one event to the next. BeginScrollView
 * decides which bars show, runs them and opens a clipped group, and it leaves an entry on
 * scrollViews that the matching EndScrollView pops. The wheel is handled at that end, so its
 * result waits in pendingScroll until the next Begin with the same id.
 */
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIDraw.h"
#include "engine/gui/GUIState.h"

#include <algorithm>

namespace bd {

namespace {

// GUI units one wheel notch scrolls.
constexpr float kWheelStep = 20;

GUISkin& Skin() {
    if (!GUI::skin) GUI::skin = GUISkin::Default();
    return *GUI::skin;
}

// The thumb is found by name, the bar's own plus "thumb": a bar style "mybar" uses "mybarthumb" if
// the skin has it, else the built-in thumb of that direction.
const GUIStyle& ThumbOf(const GUIStyle& bar, bool horizontal) {
    if (const GUIStyle* t = Skin().FindStyle(bar.name + "thumb")) return *t;
    return horizontal ? Skin().horizontalScrollbarThumb : Skin().verticalScrollbarThumb;
}

} // namespace

float GUI::Scrollbar(const Rect& rect, float value, float size, float lo, float hi, const GUIStyle& style,
                     bool horizontal) {
    return Scrollbar(GetControlID(), rect, value, size, lo, hi, style, horizontal);
}

// With track 100, range 400 and size 100, the thumb is 25 long and travels 75 while the value
// moves over 300; value 150 puts it at 37.5.
float GUI::Scrollbar(int id, const Rect& rect, float value, float size, float lo, float hi,
                     const GUIStyle& style, bool horizontal) {
    const GUIStyle& thumb = ThumbOf(style, horizontal);
    float range = hi - lo;
    // A size as large as the range leaves no span: the value is then lo, the thumb fills the track
    // and the mouse is ignored.
    size = std::clamp(size, 0.0f, std::max(0.0f, range));
    float span = range - size; // how far the value can move
    value = span > 0 ? std::clamp(value, lo, lo + span) : lo;
    float track = horizontal ? rect.width : rect.height;
    float thick = horizontal ? rect.height : rect.width;
    // The thumb is at least as long as the bar is thick, to stay easy to grab. The inner min keeps
    // the lower bound from passing the upper one on a very short track, as std::clamp requires.
    float thumbLen = range > 0 ? std::clamp(track * size / range, std::min(thick, track), track) : track;
    float travel = track - thumbLen;
    auto thumbRect = [&](float v) {
        float t = span > 0 ? (v - lo) / span : 0.0f;
        float at = travel * t;
        return horizontal ? Rect{rect.x + at, rect.y, thumbLen, rect.height}
                          : Rect{rect.x, rect.y + at, rect.width, thumbLen};
    };
    auto valueAt = [&](float thumbStart) {
        float t = travel > 0 ? std::clamp(thumbStart / travel, 0.0f, 1.0f) : 0.0f;
        return lo + span * t;
    };
    Event& e = Event::current();
    GUIState& st = GUIState::Get();
    if (enabled && e.button == 0 && span > 0) {
        Vec2 m = e.mousePosition();
        float along = horizontal ? m.x - rect.x : m.y - rect.y;
        switch (e.type) {
        case EventType::MouseDown:
            if (MouseOver(rect)) {
                Rect tr = thumbRect(value);
                float start = horizontal ? tr.x - rect.x : tr.y - rect.y;
                // A press beside the thumb centres it under the mouse; either way the thumb follows.
                if (!MouseOver(tr)) {
                    start = along - thumbLen * 0.5f;
                    value = valueAt(start);
                    changed = true;
                    // The start is taken again from the clamped value. On the 100 long track a
                    // press at 95 asks for 82.5 but the thumb stops at 75, so the grab is 20 and
                    // the thumb does not jump on the first drag.
                    start = travel > 0 ? (value - lo) / span * travel : 0.0f;
                }
                // The distance along the bar goes in x for both directions.
                st.dragGrab = {along - start, 0};
                hotControl = id;
                e.Use();
            }
            break;
        case EventType::MouseDrag:
            // Only the hot id is tested, not the position, so the drag goes on when the mouse
            // slides off the bar.
            if (hotControl == id) {
                float v = valueAt(along - st.dragGrab.x);
                if (v != value) changed = true;
                value = v;
                e.Use();
            }
            break;
        case EventType::MouseUp:
            if (hotControl == id) {
                hotControl = 0;
                e.Use();
            }
            break;
        default:
            break;
        }
    }
    if (GUIDraw::Repainting()) {
        GUIDraw::Style(rect, {}, style);
        Rect tr = thumbRect(value);
        // While another control is hot, the thumb does not light up under the mouse.
        bool hover = enabled && MouseOver(tr) && (hotControl == 0 || hotControl == id);
        GUIDraw::Style(tr, {}, thumb, {hover, hotControl == id, false});
    }
    return value;
}

float GUI::HorizontalScrollbar(const Rect& rect, float value, float size, float leftValue, float rightValue) {
    return HorizontalScrollbar(rect, value, size, leftValue, rightValue, Skin().horizontalScrollbar);
}

float GUI::HorizontalScrollbar(const Rect& rect, float value, float size, float leftValue, float rightValue,
                               const GUIStyle& style) {
    return Scrollbar(rect, value, size, leftValue, rightValue, style, true);
}

float GUI::VerticalScrollbar(const Rect& rect, float value, float size, float topValue, float bottomValue) {
    return VerticalScrollbar(rect, value, size, topValue, bottomValue, Skin().verticalScrollbar);
}

float GUI::VerticalScrollbar(const Rect& rect, float value, float size, float topValue, float bottomValue,
                             const GUIStyle& style) {
    return Scrollbar(rect, value, size, topValue, bottomValue, style, false);
}

Vec2 GUI::BeginScrollView(const Rect& rect, Vec2 scroll, const Rect& viewRect, bool alwaysShowHorizontal,
                          bool alwaysShowVertical) {
    GUISkin& skin = Skin();
    // Copies, so that the default thickness of 12 stays out of the skin. The overload below takes
    // zero as no bar.
    GUIStyle h = skin.horizontalScrollbar, v = skin.verticalScrollbar;
    if (h.fixedHeight <= 0) h.fixedHeight = 12;
    if (v.fixedWidth <= 0) v.fixedWidth = 12;
    return BeginScrollView(rect, scroll, viewRect, alwaysShowHorizontal, alwaysShowVertical, h, v);
}

Vec2 GUI::BeginScrollView(const Rect& rect, Vec2 scroll, const Rect& viewRect, bool alwaysShowHorizontal,
                          bool alwaysShowVertical, const GUIStyle& horizontalScrollbar,
                          const GUIStyle& verticalScrollbar) {
    GUIState& st = GUIState::Get();
    // Three ids whatever bars show, so the controls inside keep theirs when a bar comes or goes.
    int id = GetControlID(), hBar = GetControlID(), vBar = GetControlID();
    // Erased once handed over, so the caller must keep the returned scroll and pass it in again.
    if (auto it = st.pendingScroll.find(id); it != st.pendingScroll.end()) {
        scroll = it->second;
        st.pendingScroll.erase(it);
    }
    GUIDraw::Style(rect, {}, Skin().scrollView);
    // A bar style without a fixed thickness makes no bar in its direction.
    const float barW = std::max(0.0f, verticalScrollbar.fixedWidth);
    const float barH = std::max(0.0f, horizontalScrollbar.fixedHeight);
    bool needH = barH > 0 && (alwaysShowHorizontal || viewRect.width > rect.width);
    // With a 200x100 rect, bars of 12 and contents of 195x150, the height needs a bar, which
    // leaves 188 for the width, so both bars show and the clip is 188x88.
    bool needV = barW > 0 && (alwaysShowVertical || viewRect.height > rect.height);
    // One bar takes room from the other direction, which may then need its bar too.
    if (needV && !needH) needH = barH > 0 && viewRect.width > rect.width - barW;
    if (needH && !needV) needV = barW > 0 && viewRect.height > rect.height - barH;
    Rect clip{rect.x, rect.y, rect.width - (needV ? barW : 0), rect.height - (needH ? barH : 0)};
    clip.width = std::max(0.0f, clip.width);
    clip.height = std::max(0.0f, clip.height);
    Vec2 maxScroll{std::max(0.0f, viewRect.width - clip.width),
                   std::max(0.0f, viewRect.height - clip.height)};
    // Contents that shrank since the last call pull the scroll back into range here, even when no
    // bar shows.
    scroll.x = std::clamp(scroll.x, 0.0f, maxScroll.x);
    scroll.y = std::clamp(scroll.y, 0.0f, maxScroll.y);
    // The range ends at the larger of contents and clip, so the bar's span equals maxScroll; a bar
    // that is shown without need gets a thumb of full length.
    if (needH)
        scroll.x = Scrollbar(hBar, {rect.x, clip.yMax(), clip.width, barH}, scroll.x, clip.width, 0,
                             std::max(viewRect.width, clip.width), horizontalScrollbar, true);
    if (needV)
        scroll.y = Scrollbar(vBar, {clip.xMax(), rect.y, barW, clip.height}, scroll.y, clip.height, 0,
                             std::max(viewRect.height, clip.height), verticalScrollbar, false);
    st.scrollViews.push_back({id, clip, scroll, maxScroll});
    // The contents' origin moves back by the scroll and by the view rectangle's own position, so
    // that its top left corner meets the clip's when the scroll is zero.
    PushGroup(clip, clip.position() - scroll - viewRect.position());
    return scroll;
}

void GUI::EndScrollView() {
    GUIState& st = GUIState::Get();
    if (st.scrollViews.empty()) return;
    GUIScrollView view = st.scrollViews.back();
    st.scrollViews.pop_back();
    // The group closes before the mouse test because view.clip is in the coordinates around the
    // view.
    EndGroup();
    // The innermost view under the mouse ends first, so it takes the wheel.
    Event& e = Event::current();
    if (e.type == EventType::ScrollWheel && enabled && MouseOver(view.clip)) {
        Vec2 s = view.scroll + e.delta * kWheelStep;
        s.x = std::clamp(s.x, 0.0f, view.maxScroll.x);
        s.y = std::clamp(s.y, 0.0f, view.maxScroll.y);
        if (!(s == view.scroll)) {
            // This pass's scroll was already returned by Begin, so the new one waits for the next
            // call.
            st.pendingScroll[view.id] = s;
            changed = true;
        }
        // Used even at the end of the scroll range, so an outer view does not start to move
        // instead.
        e.Use();
    }
}

} // namespace bd
