// The scrolled cell list: its range, cell queries and positioning on a 300-unit view of 50-unit cells,
// and drags fed from a window's GUI events.
#include "screens/gui/GuiScroller.h"

#include "engine/gui/GUI.h"
#include "engine/time/Time.h"
#include "foundation/VideoModeSupport.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bd {
namespace {

// Init works out the range from the rectangle, so scrollRect must be set before it. The default
// view shows 300 / 50 = 6 cells.
GuiScroller List(int cells, Rect rect = {0, 0, 200, 300}) {
    GuiScroller s;
    s.scrollRect = rect;
    s.Init(cells);
    return s;
}

TEST(GuiScroller, TheRangeLeavesHalfACellAfterTheLastAndIsZeroWhenAllFit) {
    GuiScroller ten = List(10);
    // Ten cells take 500 units; half a cell more is 525, and 525 - 300 = 225 of it lies outside
    // the view. Offsets run from 0 at the start down to -225 at the end.
    EXPECT_FLOAT_EQ(ten.maxNegativeOffset, -225);
    EXPECT_TRUE(ten.canSlide());
    EXPECT_FLOAT_EQ(ten.GetMaxScrollBarPos(), 225);
    GuiScroller five = List(5);
    // Five cells and the half cell take 275 units, less than 300, so there is nothing to scroll
    // and a slide has no effect.
    EXPECT_FLOAT_EQ(five.maxNegativeOffset, 0);
    EXPECT_FALSE(five.canSlide());
    five.DoSlide(20);
    EXPECT_FLOAT_EQ(five.curScrollOffset(), 0);
    // A horizontal list measures along its width.
    GuiScroller wide = List(10, {0, 0, 300, 40});
    wide.isXSlide = true;
    // List ran Init while the list was still vertical, so the range has to be computed again once
    // the direction is changed.
    wide.Init(10);
    EXPECT_FLOAT_EQ(wide.maxNegativeOffset, -225);
}

TEST(GuiScroller, CellQueriesAtAnOffset) {
    GuiScroller s = List(10);
    s.set_curScrollOffset(-75);
    EXPECT_TRUE(s.isOffsetChanged);
    // Cell 1 starts at 50 - 75 = -25 and is cut by the top edge. Cell 2 starts at 25, so it is the
    // first one fully in view.
    EXPECT_FLOAT_EQ(s.GetScrolledValue(1), -25);
    EXPECT_TRUE(s.IsCellVisible(1));
    EXPECT_TRUE(s.IsCellHiddenByTopLeft(1));
    EXPECT_FALSE(s.IsCellFullVisible(1));
    EXPECT_TRUE(s.IsCellFullVisible(2));
    EXPECT_FALSE(s.IsCellHiddenByTopLeft(2));
    EXPECT_EQ(s.GetUpperLeftFullCell(), 2);
    // Cell 6 covers 225 to 275 and fits; cell 7 covers 275 to 325 and crosses the bottom edge at
    // 300. Cell 9 starts at 375, out of view.
    EXPECT_EQ(s.GetDownRightFullCell(), 6);
    EXPECT_TRUE(s.IsCellHiddenByBottomRight(7));
    EXPECT_FALSE(s.IsCellHiddenByBottomRight(6));
    EXPECT_FALSE(s.IsCellVisible(9));
    EXPECT_FLOAT_EQ(s.GetScrollBarPos(), 75);
    s.SetFromScrollBar(500);
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -500) << "the scroll bar's value is stored unchanged";
}

TEST(GuiScroller, PositioningKeepsTheOffsetInRange) {
    GuiScroller s = List(10);
    s.ToCell(8, 10);
    // Cell 8 at the top would need -400, past the end, so the offset stops at -225. Cell 2 needs
    // only -100 and gets it.
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -225);
    s.ToCell(2, 10);
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -100);
    s.ToEnd();
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -225);
    s.ToBegin();
    EXPECT_FLOAT_EQ(s.curScrollOffset(), 0);
    s.DoSlide(1000);
    // A positive slide moves towards the end, making the offset more negative, and a negative one
    // moves back: -225 + 50 = -175.
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -225);
    s.DoSlide(-50);
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -175);
    s.ToCell(3, 5);
    EXPECT_FLOAT_EQ(s.curScrollOffset(), 0) << "five cells fit";
}

TEST(GuiScroller, SetVisibleCellJumpsAndCoastsWithoutPassingTheEnd) {
    GuiScroller s = List(10);
    s.SetVisibleCell(4, 0.5f, 0);
    // The second argument places the cell within the free space of 300 - 50 = 250 units. Cell 4
    // starts at 200, and half of the space is 125, so the offset is -(200 - 125) = -75.
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -75);
    EXPECT_FLOAT_EQ(s.dropInertia, 0);

    s.ToBegin();
    s.moveElasticFriction = 20;
    s.SetVisibleCell(9, 1, 0.5f);
    // At position 1 the cell sits at the bottom: 450 - 250 = 200. The third argument is the
    // inertia in cells, 0.5 * 50 = 25, which carries the list on from there.
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -200);
    EXPECT_FLOAT_EQ(s.dropInertia, 25);
    float last = s.curScrollOffset();
    for (int i = 0; i < 300; ++i) {
        // Update takes its time step from Time, so the frame must begin first. The offset may only
        // fall and must stop at -225, where the inertia is dropped too.
        Time::BeginFrame(1.0f / 60, 1.0f / 60);
        s.Update();
        EXPECT_LE(s.curScrollOffset(), last);
        EXPECT_GE(s.curScrollOffset(), -225);
        last = s.curScrollOffset();
    }
    EXPECT_FLOAT_EQ(s.curScrollOffset(), -225);
    EXPECT_FLOAT_EQ(s.dropInertia, 0);

    // Back towards the start the inertia runs the other way; a target past the start is clamped to it.
    s.SetVisibleCell(3, 0, 1);
    EXPECT_FLOAT_EQ(s.dropInertia, -50);
    s.SetVisibleCell(0, 1, 1);
    EXPECT_FLOAT_EQ(s.curScrollOffset(), 0);
    EXPECT_FLOAT_EQ(s.dropInertia, 0);
}

TEST(GuiScroller, AFlingCoastsAtMostMaxDropSpeedAFrameEitherWay) {
    GuiScroller s = List(100);
    s.moveElasticFriction = 3;
    for (const float fling : {400.0f, -400.0f}) {
        SCOPED_TRACE(fling);
        // A hundred cells have a range of 5000 + 25 - 300 = 4725, so from here there are 2000
        // units in one direction and 2725 in the other.
        s.set_curScrollOffset(-2000);
        s.dropInertia = fling;
        float last = s.curScrollOffset();
        for (int frame = 0; frame < 120 && s.dropInertia != 0; ++frame) {
            Time::BeginFrame(1.0f / 60, 1.0f / 60);
            s.Update();
            const float moved = std::fabs(s.curScrollOffset() - last);
            if (frame == 0) {
                // A fling of 400 is above the limit, so the first frame moves by exactly the
                // limit; later frames may only be slower.
                EXPECT_FLOAT_EQ(moved, s.maxDropSpeed);
            }
            EXPECT_LE(moved, s.maxDropSpeed) << "frame " << frame;
            last = s.curScrollOffset();
        }
    }
}

// A window drawing the ten cells as buttons inside a group at the list's rectangle.
class GuiScrollerDrag : public guitest::GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        // The list starts at y = 100, so cell i is at 100 + 50 * i on the screen until it is
        // scrolled.
        list = List(10, {0, 100, 200, 300});
        guitest::Probe("window", [this] {
            // Sliding is updated before the buttons are drawn, so that a release ending a drag is
            // dealt with before a button can take it for a click.
            list.UpdateSliding();
            // Inside the group positions are relative to the list's rectangle, as GetScrolledValue
            // gives them.
            GUI::BeginGroup(list.scrollRect);
            for (int i = 0; i < 10; ++i)
                if (list.IsCellVisible(i) &&
                    GUI::Button({0, list.GetScrolledValue(i), 200, 50}, GUIContent(std::to_string(i))))
                    pressed += std::to_string(i);
            GUI::EndGroup();
        });
    }
    // A press frame reports the button as both going down and held, a hold frame as held only, and
    // a release frame as going up and no longer held.
    static void Down(Vec2 p) { Frame(p, true, false, true); }
    static void Hold(Vec2 p) { Frame(p, false, false, true); }
    static void Up(Vec2 p) { Frame(p, false, true, false); }

    GuiScroller list;
    std::string pressed;
};

TEST_F(GuiScrollerDrag, APressMustTravelMoreThanTheThresholdToDrag) {
    Down({100, 200});
    Hold({100, 190});
    EXPECT_FALSE(list.isSliding) << "exactly 10 units";
    Hold({100, 210});
    EXPECT_FALSE(list.isSliding);
    // The distance counts from the press at 200, not from the last position: 10.5 units is enough,
    // while the earlier move from 190 to 210 was not.
    Hold({100, 189.5f});
    EXPECT_TRUE(list.isSliding);
    EXPECT_FLOAT_EQ(list.curScrollOffset(), 0) << "the drag's first position is its reference";
    Hold({100, 140});
    // Measured from the reference at 189.5: 140 - 189.5 = -49.5, and after moving back 160 - 189.5
    // = -29.5.
    EXPECT_FLOAT_EQ(list.curScrollOffset(), -49.5f);
    Hold({100, 160});
    EXPECT_FLOAT_EQ(list.curScrollOffset(), -29.5f);
}

TEST_F(GuiScrollerDrag, AReleaseAfterADragPressesNothingButAPlainClickDoes) {
    Down({100, 230});
    Up({100, 230});
    // The point is 130 units into the list, within cell 2, which covers 100 to 150.
    EXPECT_EQ(pressed, "2");
    pressed.clear();

    Down({100, 230});
    Hold({100, 200});
    Hold({100, 150});
    // The hold at 200 only starts the drag and becomes its reference; the next one moves the list
    // by 150 - 200 = -50.
    EXPECT_FLOAT_EQ(list.curScrollOffset(), -50);
    Up({100, 150});
    EXPECT_FALSE(list.isSliding);
    EXPECT_EQ(pressed, "");
}

TEST_F(GuiScrollerDrag, FrictionZeroLeavesNoInertiaAndFrictionCoastsByTheDpiFactor) {
    Down({100, 300});
    Hold({100, 280});
    Hold({100, 250});
    Up({100, 250});
    // The friction is still at its default here, so the release ends all movement and Update
    // leaves the offset alone.
    EXPECT_FLOAT_EQ(list.dropInertia, 0);
    const float stopped = list.curScrollOffset();
    Hold({100, 250});
    list.Update();
    EXPECT_FLOAT_EQ(list.curScrollOffset(), stopped);

    list.ToBegin();
    list.moveElasticFriction = 3;
    VideoModeSupport::dpiFactor = 2;
    Down({100, 300});
    Hold({100, 280});
    Hold({100, 240});
    Up({100, 240});
    // The last applied step (40) is larger than the release step (0).
    EXPECT_FLOAT_EQ(list.dropInertia, 20);
    // The factor is class-wide, so it is set back for the tests that follow.
    VideoModeSupport::dpiFactor = 1;
    const float released = list.curScrollOffset();
    list.Update();
    EXPECT_LT(list.curScrollOffset(), released);
    // A touch inside the list stops the coasting.
    Down({100, 300});
    EXPECT_FLOAT_EQ(list.dropInertia, 0);
}

TEST_F(GuiScrollerDrag, APressOnACellScrolledOutOfTheRectanglePressesNothing) {
    list.set_curScrollOffset(-25);
    // Cell 0 lies from 75 to 125 on the screen; only its lower half shows.
    Down({100, 90});
    Up({100, 90});
    // The press is inside the button's rectangle but above the group's top edge at 100, so the
    // group cuts off input as well as drawing.
    EXPECT_EQ(pressed, "");
    Down({100, 110});
    Up({100, 110});
    EXPECT_EQ(pressed, "0");
}

TEST_F(GuiScrollerDrag, AListThatFitsIgnoresDrags) {
    list.Init(5);
    Down({100, 300});
    // Both moves are well past the threshold of 10, so it is the lack of a scroll range that keeps
    // the drag from starting.
    Hold({100, 250});
    Hold({100, 200});
    EXPECT_FALSE(list.isSliding);
    EXPECT_FLOAT_EQ(list.curScrollOffset(), 0);
}

} // namespace
} // namespace bd
