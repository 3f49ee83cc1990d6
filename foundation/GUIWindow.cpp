/*
 * Lays out a column of toggles and a button, then draws one content button in a window, in a group
 * or directly on the screen. The toggles are read first, so a change takes effect within the same
 * call. Window and group exclude each other.
 */
#include "foundation/GUIWindow.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"

namespace bd {

namespace {

// The test sits below the skin test's windows.
constexpr float kTop = 440;
const Rect kContentRect{200, kTop, 200, 120};
constexpr int kWindowId = 0;

} // namespace

void GUIWindow::OnGUI() {
    if (UseGuiMatrix) GUI::matrix = Mat4::TRS({50, 0, 0}, Quat(), {0.9f, 0.9f, 1});
    UseGuiMatrix = GUI::Toggle(Rect{10, kTop, 160, 20}, UseGuiMatrix, GUIContent("UseGuiMatrix"));
    const bool window = GUI::Toggle(Rect{10, kTop + 25, 160, 20}, UseWindow, GUIContent("UseWindow"));
    // Only the switch from off to on clears the other mode, so the toggle clicked last wins.
    if (window && !UseWindow) UseGroup = false;
    UseWindow = window;
    UseFix = GUI::Toggle(Rect{10, kTop + 50, 160, 20}, UseFix, GUIContent("UseFix"));
    const bool group = GUI::Toggle(Rect{10, kTop + 75, 160, 20}, UseGroup, GUIContent("UseGroup"));
    if (group && !UseGroup) UseWindow = false;
    UseGroup = group;
    if (GUI::Button(Rect{10, kTop + 105, 160, 24}, GUIContent("Button"))) ++buttonClicks;

    if (UseWindow) {
        if (UseFix)
            GUI::Window(
                kWindowId, kContentRect,
                [this](int) {
                    // Window and group coordinates start at their own corner, hence the zero
                    // origin.
                    DrawContent({0, 0});
                },
                GUIContent("Window!"));
    } else if (UseGroup) {
        GUI::BeginGroup(kContentRect, GUIContent(), GUI::skin->window);
        DrawContent({0, 0});
        GUI::EndGroup();
    } else {
        // Without a container the offset is added by hand: the button lands at 220, 480.
        DrawContent(kContentRect.position());
    }
}

void GUIWindow::DrawContent(Vec2 origin) {
    if (GUI::Button(Rect{origin.x + 20, origin.y + 40, 140, 30}, GUIContent("Wnd Button")))
        ++windowButtonClicks;
}

} // namespace bd
