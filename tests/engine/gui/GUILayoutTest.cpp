/*
 * Runs GUILayout calls inside probe callbacks and compares the rectangles they get with sums
 * worked out by hand. A callback runs once for each pass of a frame; the Layout pass gives only a
 * placeholder, and the real rectangle comes from GetLastRect in later passes, relative to the
 * enclosing area. Variables captured by reference carry results out, so after Frame they hold what
 * the last pass, Repaint, left in them. Clicks are given in screen coordinates, so a test adds the
 * area's corner to reach a control.
 */
#include "GUITestSupport.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUILayout.h"

#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUILayoutTest : public GUITest {};

// At size 20 the test font takes 10 units a character and 20 a line, so "a" measures 10 x 20 under
// this style.
GUIStyle Plain(int size = 20) {
    GUIStyle s("plain");
    s.fontSize = size;
    return s;
}

TEST_F(GUILayoutTest, FlexibleSpacesCentreTheHeaderLine) {
    GUIStyle header = Plain();
    // Even a stretching label keeps its 70 units here: the two flexible spaces share the other
    // 230, 115 each.
    header.stretchWidth = true;
    Rect label;
    Probe("w", [&] {
        GUILayout::BeginArea({100, 20, 300, 50});
        GUILayout::BeginHorizontal();
        GUILayout::FlexibleSpace();
        GUILayout::Label("Options", header); // 70 wide
        if (Event::current().type == EventType::Repaint) label = GUILayout::GetLastRect();
        GUILayout::FlexibleSpace();
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    // The rectangle is relative to the area, so the centre is 300 / 2 = 150, without the area's
    // own x of 100.
    EXPECT_NEAR(label.x + label.width * 0.5f, 150, 0.05f);
    EXPECT_NEAR(label.width, 70, 0.05f);
    EXPECT_EQ(label.y, 0);
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].rect.x, 100 + 115, 0.5f); // inside the area's corner
}

TEST_F(GUILayoutTest, AreaStacksControlsAndButtonsWork) {
    GUIStyle button = Plain();
    button.padding = {5, 5, 5, 5};
    // The fourth value is the bottom margin. A button is 20 of text plus 5 + 5 of padding, 30
    // high, so the rows start 34 apart.
    button.margin = {0, 0, 0, 4};
    std::vector<Rect> rects;
    int pressed = -1;
    Probe("w", [&] {
        // Emptied on each pass, or the rectangles of the Layout pass would stay in front of the
        // Repaint ones.
        rects.clear();
        GUILayout::BeginArea({10, 10, 200, 300});
        for (int i = 0; i < 3; ++i) {
            if (GUILayout::Button("Item", button)) pressed = i;
            rects.push_back(GUILayout::GetLastRect());
        }
        GUILayout::EndArea();
    });
    Frame({0, 0});
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_TRUE(Near(rects[0], {0, 0, 200, 30}));
    EXPECT_TRUE(Near(rects[1], {0, 34, 200, 30}));
    EXPECT_TRUE(Near(rects[2], {0, 68, 200, 30}));
    // The area's top, the second row's top and half a row's height: y 59 on the screen is the
    // middle of button 1.
    Click({60, 10 + 34 + 15});
    EXPECT_EQ(pressed, 1);
}

TEST_F(GUILayoutTest, FixedOptionsAndSpace) {
    std::vector<Rect> rects;
    Probe("w", [&] {
        rects.clear();
        GUILayout::BeginArea({0, 0, 400, 100});
        GUILayout::BeginHorizontal();
        GUILayout::Label("a", Plain(), {GUILayout::Width(50), GUILayout::Height(40)});
        rects.push_back(GUILayout::GetLastRect());
        // Inside a horizontal group the space runs along x, so "b" starts at 50 + 25 = 75.
        GUILayout::Space(25);
        GUILayout::Label("b", Plain(), {GUILayout::ExpandWidth(false)});
        rects.push_back(GUILayout::GetLastRect());
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(Near(rects[0], {0, 0, 50, 40}));
    // Without expansion "b" keeps its text's size, and it is not stretched to the 40 of its taller
    // neighbour.
    EXPECT_TRUE(Near(rects[1], {75, 0, 10, 20}));
}

TEST_F(GUILayoutTest, WrappedLabelGetsItsHeightFromItsWidth) {
    GUIStyle wrap = Plain(10); // 5 units a character, 10 a line
    wrap.wordWrap = true;
    Rect label, after;
    Probe("w", [&] {
        GUILayout::BeginArea({0, 0, 40, 200});
        // A width of 40 holds 8 characters; "aaaa bbbb" needs 9, so each word gets its own line
        // and the label is 30 high.
        GUILayout::Label("aaaa bbbb cccc", wrap);
        label = GUILayout::GetLastRect();
        GUILayout::Label("x", Plain(10));
        after = GUILayout::GetLastRect();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    EXPECT_TRUE(Near(label, {0, 0, 40, 30}));
    EXPECT_TRUE(Near(after, {0, 30, 40, 10}));
}

TEST_F(GUILayoutTest, LayoutPassGivesADummyRect) {
    std::vector<Rect> layoutRects;
    Probe("w", [&] {
        GUILayout::BeginArea({0, 0, 100, 100});
        GUILayout::Label("a", Plain());
        if (Event::current().type == EventType::Layout) layoutRects.push_back(GUILayout::GetLastRect());
        GUILayout::EndArea();
    });
    Frame({0, 0});
    // A frame without input events has a single Layout pass.
    ASSERT_EQ(layoutRects.size(), 1u);
    EXPECT_EQ(layoutRects[0], (Rect{0, 0, 1, 1}));
}

TEST_F(GUILayoutTest, RadioRowOfToggles) {
    int value = 0;
    std::vector<Rect> rects;
    Probe("w", [&] {
        rects.clear();
        GUILayout::BeginArea({0, 0, 300, 40});
        GUILayout::BeginHorizontal();
        for (int i = 0; i < 3; ++i) {
            // The toggle that is on returns true and sets the same value again. One that returns
            // false changes nothing, so a click on the chosen option cannot leave the row without
            // a choice.
            if (GUILayout::Toggle(value == i, "opt", Plain())) value = i;
            rects.push_back(GUILayout::GetLastRect());
        }
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    ASSERT_EQ(rects.size(), 3u);
    // The toggles share the 300 units equally, though "opt" itself needs only 30.
    EXPECT_TRUE(Near(rects[2], {200, 0, 100, 20}));
    Click({250, 10});
    EXPECT_EQ(value, 2);
}

// With no area open, the layout starts at the screen's corner and may expand to the screen's full
// width.
TEST_F(GUILayoutTest, ControlsOutsideAnAreaUseTheScreen) {
    Rect r;
    Probe("w", [&] {
        GUILayout::Label("x", Plain(), {GUILayout::ExpandWidth(true)});
        r = GUILayout::GetLastRect();
    });
    Frame({0, 0});
    EXPECT_TRUE(Near(r, {0, 0, GUI::screenSize.x, 20}));
}

TEST_F(GUILayoutTest, ScrollViewLaysOutItsRowsAtItsWidthAndTakesClicksOnlyOnRowsShown) {
    GUIStyle row = Plain(10);
    row.fixedHeight = 20;
    Vec2 scroll{};
    std::vector<int> clicked;
    std::string name = "ab";
    Rect first, field;
    Probe("w", [&] {
        GUILayout::BeginArea({0, 0, 200, 130});
        // The field's 30 units leave 100 of the area's 130 for the scroll view, which is five rows
        // of 20.
        name = GUILayout::TextField(name, 8, {GUILayout::Height(30)});
        if (Event::current().type == EventType::Repaint) field = GUILayout::GetLastRect();
        scroll = GUILayout::BeginScrollView(scroll);
        for (int i = 0; i < 50; ++i) {
            if (GUILayout::Button("row " + std::to_string(i), row)) clicked.push_back(i);
            if (i == 0 && Event::current().type == EventType::Repaint) first = GUILayout::GetLastRect();
        }
        GUILayout::EndScrollView();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    EXPECT_TRUE(Near(field, {0, 0, 200, 30}));
    // The rows fill the view less its vertical bar.
    EXPECT_TRUE(Near(first, {0, 0, 188, 20}));
    Click({50, 35});  // row 0, just under the field
    // 125 less the view's top of 30 is 95 in the content, inside row 4 (80 to 100).
    Click({50, 125}); // row 4, the last one showing
    Click({50, 140}); // past the view
    EXPECT_EQ(clicked, (std::vector<int>{0, 4}));
    Event wheel = Ev(EventType::ScrollWheel, {50, 80});
    wheel.delta = {0, 3};
    Events({wheel});
    // A notch of the wheel moves the content by 20 units, so three make 60.
    EXPECT_EQ(scroll.y, 60);
    // The same point is now 5 + 60 = 65 in the content, which is row 3.
    Click({50, 35});
    EXPECT_EQ(clicked.back(), 3);
}

} // namespace
} // namespace bd::guitest
