/*
 * OnGUI draws the windows, and DrawWindow fills each one and writes the control values back into
 * the component's fields. All windows use the same fields, so an edit in one shows in the others.
 */
#include "foundation/SkinTest.h"

#include "engine/gui/GUI.h"

#include <algorithm>

namespace bd {

namespace {

constexpr float kMaxValue = 1.1f;
constexpr float kRowHeight = 22;

} // namespace

std::string SkinTest::ListItemText(int i) {
    return "I'm listItem number " + std::to_string(i);
}

void SkinTest::OnGUI() {
    for (int i = 0; i < kWindows; ++i) {
        // Windows 0 to 3 take skins 0, 1, 2 and 2, which keeps the index inside the three-element
        // array.
        const std::shared_ptr<GUISkin>& skin = skins[static_cast<size_t>(std::min(i, 2))];
        GUI::skin = skin ? skin : GUISkin::Default();
        // Storing the returned rectangle is what carries a drag over to the next pass.
        windowRects[static_cast<size_t>(i)] = GUI::Window(
            i, windowRects[static_cast<size_t>(i)], [this](int id) { DrawWindow(id); },
            GUIContent("Skin test " + std::to_string(i)));
    }
}

void SkinTest::DrawWindow(int /*id*/) {
    float y = 24;
    // Hands out a rectangle at y, then moves y past it plus a gap of 4: the first row sits at 24
    // and is 20 high, so the second starts at 48.
    auto row = [&y](float h) {
        const Rect r{10, y, 200, h};
        y += h + 4;
        return r;
    };
    GUI::Label(row(20), GUIContent("Label"));
    GUI::Button(row(22), GUIContent("Button"));
    textField = GUI::TextField(row(22), textField);
    textArea = GUI::TextArea(row(44), textArea);
    toggle = GUI::Toggle(row(20), toggle, GUIContent("Toggle"));
    horizontalSlider = GUI::HorizontalSlider(row(14), horizontalSlider, 0, kMaxValue);
    horizontalScrollbar = GUI::HorizontalScrollbar(row(14), horizontalScrollbar, 0.1f, 0, kMaxValue);
    GUI::Box(row(30), GUIContent("Box"));
    verticalSlider = GUI::VerticalSlider(Rect{220, 24, 14, 120}, verticalSlider, 0, kMaxValue);
    verticalScrollbar = GUI::VerticalScrollbar(Rect{245, 24, 14, 120}, verticalScrollbar, 0.1f, 0, kMaxValue);

    // The list box: rows of a label and a toggle in a scroll view.
    const Rect view{0, 0, 260, kRowHeight * kListRows};
    // The eight rows above have moved y to 242, where the list starts; its 440 units of content
    // scroll in a view 120 high.
    listScroll = GUI::BeginScrollView(Rect{10, y, 290, 120}, listScroll, view);
    for (int i = 0; i < kListRows; ++i) {
        const float ry = kRowHeight * static_cast<float>(i);
        GUI::Label(Rect{0, ry, 200, kRowHeight}, GUIContent(ListItemText(i)));
        bool& on = listToggles[static_cast<size_t>(i)];
        on = GUI::Toggle(Rect{205, ry, 40, kRowHeight}, on, GUIContent(""));
    }
    GUI::EndScrollView();
    GUI::DragWindow();
}

} // namespace bd
