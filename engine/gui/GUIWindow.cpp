/*
 * Runs the GUI's windows, whose state is kept in GUIState between events under a key made from the
 * component and the window id. Window stores the rectangle, draws the frame and runs the caller's
 * function inside a group; DragWindow, called from that function, finds its window through
 * currentWindow and shifts the stored rectangle. Window then returns the rectangle, so a drag
 * lasts only if the caller passes the returned value in again next time. windowOrder runs from
 * back to front, and its last key is the front window.
 */
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIDraw.h"
#include "engine/gui/GUIState.h"

#include <algorithm>
#include <utility>

namespace bd {

namespace {

GUISkin& Skin() {
    if (!GUI::skin) GUI::skin = GUISkin::Default();
    return *GUI::skin;
}

// The front window is drawn in the style's "on" state.
bool InFront(uint64_t key) {
    const GUIState& st = GUIState::Get();
    return !st.windowOrder.empty() && st.windowOrder.back() == key;
}

} // namespace

Rect GUI::Window(int id, const Rect& rect, const WindowFunction& function, const GUIContent& title) {
    return Window(id, rect, function, title, Skin().window);
}

Rect GUI::Window(int id, const Rect& rect, const WindowFunction& function, const GUIContent& title,
                 const GUIStyle& style) {
    GUIState& st = GUIState::Get();
    uint64_t key = GUIState::WindowKey(st.componentKey, id);
    auto [it, fresh] = st.windows.try_emplace(key);
    GUIWindowState& w = it->second;
    if (fresh) st.windowOrder.push_back(key); // a new window opens in front
    // The caller's rect is relative to the open groups. The stored one has their offset added, and
    // the return value has it taken off again.
    Vec2 off = st.offset();
    w.component = st.componentKey;
    w.rect = {rect.x + off.x, rect.y + off.y, rect.width, rect.height};
    w.matrix = matrix;
    w.clips = st.clips;
    w.passSeen = st.passIndex;

    bool repaint = GUIDraw::Repainting();
    uint64_t outer = st.currentWindow;
    size_t groups = st.offsets.size();
    // Used on the normal and the throwing path alike. It closes the window's own group and those
    // its function left open, then gives back the outer draw list and current window, so a failing
    // window does not capture what is drawn after it.
    auto restore = [&] {
        while (st.offsets.size() > groups)
            EndGroup();
        if (repaint) std::swap(st.drawList, w.drawn);
        st.currentWindow = outer;
    };
    // The window draws into its own list, put in focus order after the component's pass.
    if (repaint) {
        w.drawn.Clear();
        std::swap(st.drawList, w.drawn);
    }
    st.currentWindow = key;
    // Frame and title are drawn before PushGroup, while rect is still in the caller's coordinates.
    GUIDraw::Style(rect, {}, style, {false, false, InFront(key)});
    if (!title.text.empty()) {
        Rect bar{rect.x + static_cast<float>(style.padding.left), rect.y,
                 rect.width - static_cast<float>(style.padding.horizontal()),
                 static_cast<float>(std::max(style.padding.top, 1))};
        GUIDraw::Text(bar, title.text, style, GUIDraw::Tint(style.normal.textColor));
    }
    PushGroup(rect);
    try {
        if (function) function(id);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // A press on the window that nothing in it took stops at the window.
    Event& e = Event::current();
    if (e.type == EventType::MouseDown && st.mouseWindow == key) e.Use();
    return {w.rect.x - off.x, w.rect.y - off.y, w.rect.width, w.rect.height};
}

void GUI::DragWindow(const Rect& rect) {
    GUIState& st = GUIState::Get();
    auto it = st.windows.find(st.currentWindow);
    if (it == st.windows.end()) return;
    GUIWindowState& w = it->second;
    // The id is taken before the tests on button and event type, so those do not change how many
    // ids a call takes.
    int id = GetControlID();
    Event& e = Event::current();
    if (!enabled || e.button != 0) return;
    switch (e.type) {
    case EventType::MouseDown:
        if (MouseOver(rect)) {
            hotControl = id;
            w.grab = e.mousePosition();
            e.Use();
        }
        break;
    case EventType::MouseDrag:
        if (hotControl == id) {
            Vec2 m = e.mousePosition(); // window coordinates: the grab point stays under the mouse
            // Grabbed at x 10 in a window at x 100, with the mouse now at 50 in the window: the
            // window moves by 40 to 140, which puts the mouse back at 10.
            w.rect.x += m.x - w.grab.x;
            w.rect.y += m.y - w.grab.y;
            changed = true;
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

void GUI::DragWindow() {
    GUIState& st = GUIState::Get();
    auto it = st.windows.find(st.currentWindow);
    if (it == st.windows.end()) return;
    DragWindow({0, 0, it->second.rect.width, it->second.rect.height});
}

// Moves the key to the end of the order: A, B, C becomes B, C, A. An id this component has not
// opened is ignored, so no key without a window enters the order.
void GUI::BringWindowToFront(int id) {
    GUIState& st = GUIState::Get();
    uint64_t key = GUIState::WindowKey(st.componentKey, id);
    if (!st.windows.count(key)) return;
    auto& order = st.windowOrder;
    order.erase(std::remove(order.begin(), order.end(), key), order.end());
    order.push_back(key);
}

} // namespace bd
