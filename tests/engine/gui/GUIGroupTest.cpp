/*
 * Checks how groups and the GUI matrix carry local coordinates to the screen, and how the inverse
 * carries the mouse back. A callback opens groups or sets the matrix, then draws or calls buttons,
 * and the test compares the resulting rectangles, texture coordinates and clips in screen pixels.
 * BeginGroup moves the origin and narrows the visible area until its EndGroup, so the two must be
 * paired within a pass. Drawing and hit testing have to agree: a control may answer the mouse only
 * where it is shown.
 */
#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/Event.h"

#include <vector>

namespace bd::guitest {
namespace {

class GUIGroups : public GUITest {};

TEST_F(GUIGroups, GroupsTranslateAndClipTheirContents) {
    auto tex = SolidTexture("pic", 10, 10);
    Probe("w", [&] {
        GUI::BeginGroup({100, 50, 60, 40});
        GUI::DrawTexture({50, 30, 20, 20}, tex); // sticks out past the right and bottom edges
        // Nested origins add up: 100 + 10 and 50 + 10 put this group at (110, 60). It ends at
        // (140, 90), inside the outer group, so its clip keeps the full 30 by 30.
        GUI::BeginGroup({10, 10, 30, 30});
        GUI::DrawTexture({0, 0, 5, 5}, tex);      // inside both groups
        // Covers x from 100 to 110, just left of the inner group's edge. It yields no quad at all,
        // which is why three are expected from four draws.
        GUI::DrawTexture({-10, 25, 10, 10}, tex); // outside the inner group
        GUI::EndGroup();
        GUI::EndGroup();
        GUI::DrawTexture({0, 0, 5, 5}, tex); // no group: no clip
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 3u);
    // Cut to the group's corner (160, 90); the visible half of the texture keeps its coordinates.
    EXPECT_TRUE(Near(q[0].rect, {150, 80, 10, 10}));
    EXPECT_EQ(q[0].uv1, (Vec2{0.5f, 0.5f}));
    ASSERT_TRUE(q[0].clip.has_value());
    EXPECT_TRUE(Near(*q[0].clip, {100, 50, 60, 40}));
    EXPECT_TRUE(Near(q[1].rect, {110, 60, 5, 5}));
    ASSERT_TRUE(q[1].clip.has_value());
    EXPECT_TRUE(Near(*q[1].clip, {110, 60, 30, 30}));
    EXPECT_TRUE(Near(q[2].rect, {0, 0, 5, 5}));
    EXPECT_FALSE(q[2].clip.has_value());
}

TEST_F(GUIGroups, APictureInsideAGroupKeepsItsCoordinatesOnThePictureAtAnyFractionalPlace) {
    auto tex = SolidTexture("line", 212, 20);
    float offset = 0;
    Probe("w", [&] {
        GUI::BeginGroup({300 + offset, 100 + offset, 500, 200});
        GUI::DrawTexture({25, 25, 212, 20}, tex);
        GUI::EndGroup();
    });
    int off = 0;
    for (int i = 0; i < 200; ++i) {
        // Moves the group in fractional steps up to 199 * 0.0137, about 2.73. The callback
        // captures offset by reference and so sees each new value.
        offset = static_cast<float>(i) * 0.0137f;
        Frame({0, 0});
        ASSERT_EQ(Quads(Drawn()).size(), 1u);
        // The picture lies wholly inside the group, so nothing should be cut. Coordinates outside
        // 0 to 1 could come only from rounding and would sample beyond the picture.
        for (const DrawVertex& v : Drawn().vertices)
            off += v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1;
    }
    EXPECT_EQ(off, 0) << "corners off the picture";
}

TEST_F(GUIGroups, MousePositionIsInGroupCoordinates) {
    std::vector<Vec2> seen;
    bool clicked = false;
    Probe("w", [&] {
        GUI::BeginGroup({200, 100, 100, 100});
        if (Event::current().type == EventType::MouseDown) seen.push_back(Event::current().mousePosition());
        // The callback runs in several passes and the button answers true in just one, so the
        // result is gathered with |=. A plain assignment would be overwritten by a later pass.
        clicked |= GUI::Button({10, 10, 20, 20}, "x");
        GUI::EndGroup();
        // The button has used the event by now, so its type is no longer MouseDown and nothing is
        // added here.
        if (Event::current().type == EventType::MouseDown) seen.push_back(Event::current().mousePosition());
    });
    Click({215, 115});
    ASSERT_EQ(seen.size(), 1u); // the button used the event
    EXPECT_EQ(seen[0], (Vec2{15, 15}));
    EXPECT_TRUE(clicked);
}

TEST_F(GUIGroups, MatrixMapsDrawingAndItsInverseMapsTheMouse) {
    std::vector<Vec2> mouse;
    int clicks = 0;
    GUIStyle plain("plain");
    plain.normal.background = SolidTexture("button");
    Probe("w", [&] {
        // The reference canvas scaled to a screen twice as tall, then moved.
        GUI::matrix = Mat4::Translate({40, 10, 0}) * Mat4::Scale({2, 2, 1});
        mouse.push_back(Event::current().mousePosition());
        if (GUI::Button({100, 50, 50, 20}, "", plain)) ++clicks;
    });
    // Written as the matrix applied to the point (110, 60): scaling comes first, then the shift,
    // giving (260, 130). The inverse, (260 - 40) / 2 and (130 - 10) / 2, must lead back to (110,
    // 60).
    Click({40 + 2 * 110, 10 + 2 * 60});
    EXPECT_EQ(mouse.back(), (Vec2{110, 60}));
    EXPECT_EQ(clicks, 1);
    auto q = Quads(Drawn());
    ASSERT_FALSE(q.empty());
    EXPECT_TRUE(Near(q[0].rect, {240, 110, 100, 40}));
    // The same point outside the scaled button misses.
    Click({40 + 2 * 160, 10 + 2 * 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GUIGroups, RotationAboutAPivotAndBack) {
    auto tex = SolidTexture("spinner", 8, 8);
    Vec2 atPivot, beside;
    Probe("w", [&] {
        Vec3 pivot{50, 50, 0};
        Mat4 saved = GUI::matrix;
        // Read from right to left: move the pivot to the origin, turn, move back. With y pointing
        // down, an offset (dx, dy) from the pivot becomes (-dy, dx).
        GUI::matrix =
            Mat4::Translate(pivot) * Mat4::Rotate(Quat::AngleAxis(90, {0, 0, 1})) * Mat4::Translate(-pivot);
        GUI::DrawTexture({40, 40, 20, 20}, tex); // centred on the pivot: turns in place
        GUI::DrawTexture({60, 45, 20, 10}, tex); // right of it: ends up below
        atPivot = GUI::ScreenToGUIPoint({50, 50});
        // Uses the inverse: the screen offset (0, 20) comes from (20, 0) before the turn, so the
        // GUI point is (70, 50).
        beside = GUI::ScreenToGUIPoint({50, 70});
        GUI::matrix = saved;
        GUI::DrawTexture({0, 0, 4, 4}, tex);
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 3u);
    EXPECT_TRUE(Near(q[0].rect, {40, 40, 20, 20}));
    // Offsets of 10 to 30 across and -5 to 5 down become -5 to 5 across and 10 to 30 down, so
    // width and height change places.
    EXPECT_TRUE(Near(q[1].rect, {45, 60, 10, 20}));
    EXPECT_TRUE(Near(q[2].rect, {0, 0, 4, 4}));
    EXPECT_NEAR(atPivot.x, 50, 1e-4f);
    EXPECT_NEAR(atPivot.y, 50, 1e-4f);
    EXPECT_NEAR(beside.x, 70, 1e-4f);
    EXPECT_NEAR(beside.y, 50, 1e-4f);
}

TEST_F(GUIGroups, PivotHelpersActInScreenSpace) {
    auto tex = SolidTexture("pic");
    Probe("w", [&] {
        GUI::matrix = Mat4::Scale({2, 2, 1});
        // A window scaled by 0.5 about its centre (100, 100) in screen pixels.
        GUI::ScaleAroundPivot({0.5f, 0.5f}, {100, 100});
        GUI::DrawTexture({25, 25, 50, 50}, tex);
        GUI::matrix = Mat4::Identity();
        GUI::RotateAroundPivot(180, {20, 10});
        GUI::DrawTexture({20, 10, 10, 5}, tex);
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 2u);
    // The helper acts on top of the matrix already set: 25 doubles to 50, and halving its distance
    // to 100 gives 75. The size is 50 * 2 * 0.5 = 50.
    EXPECT_TRUE(Near(q[0].rect, {75, 75, 50, 50}));
    // Half a turn about (20, 10) takes the corner (30, 15) to (10, 5), which becomes the new top
    // left.
    EXPECT_TRUE(Near(q[1].rect, {10, 5, 10, 5}));
}

TEST_F(GUIGroups, ControlsTakeTheMouseOnlyWhereTheirGroupsShowThem) {
    struct Case {
        const char* name;
        Mat4 matrix;
        Vec2 visible, hidden; // screen points on the button's shown and clipped halves
    };
    // The group (100, 100, 50, 50) shows the left half of a button at (25, 10, 50, 20) in it.
    const Mat4 turn = Mat4::Translate({200, 200, 0}) * Mat4::Rotate(Quat::AngleAxis(90, {0, 0, 1})) *
                      Mat4::Translate({-200, -200, 0});
    // On the GUI plane the button covers x from 125 to 175 and the group ends at 150. So 140 is on
    // the shown half and 160 on the cut half, and each case passes these two points through its
    // matrix.
    const Case cases[] = {
        {"plain", Mat4::Identity(), {140, 120}, {160, 120}},
        {"scaled", Mat4::Scale({2, 2, 1}), {280, 240}, {320, 240}},
        // A quarter turn about (200, 200) takes GUI (x, y) to screen (400 - y, x).
        {"turned", turn, {280, 140}, {280, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears out the previous case's probe, whose callback refers to locals that no longer
        // exist, before the GUI is installed for this one.
        World::Reset();
        GUISystem::Install();
        int clicks = 0, outside = 0;
        bool hoverDrawn = false;
        GUIStyle style("b");
        style.normal.background = SolidTexture("normal");
        style.hover.background = SolidTexture("hover");
        Probe("w", [&] {
            GUI::matrix = c.matrix;
            GUI::BeginGroup({100, 100, 50, 50});
            clicks += GUI::Button({25, 10, 50, 20}, "", style);
            outside += GUI::Button({60, 0, 20, 20}, "", style); // wholly outside the group
            GUI::EndGroup();
            // Only the repaint pass is looked at, after the buttons have drawn. The flag is never
            // cleared, so the hidden point must be clicked before the visible one.
            if (Event::current().type == EventType::Repaint)
                for (const auto& q : Quads(Drawn()))
                    hoverDrawn |= q.texture == "hover";
        });
        Click(c.hidden);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(hoverDrawn);
        Click(c.visible);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(hoverDrawn);
        // The spot where the outside button would be, had the group not cut it.
        Vec2 beyond = c.matrix.MultiplyPoint(Vec3(170, 110, 0)).xy();
        Click(beyond);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(GUIGroups, ClipIsExactUnderAScaledMatrix) {
    auto tex = SolidTexture("pic");
    Probe("w", [&] {
        GUI::matrix = Mat4::Scale({2, 2, 1});
        GUI::BeginGroup({10, 10, 20, 20});
        GUI::DrawTexture({10, 10, 20, 20}, tex);
        GUI::EndGroup();
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    // In GUI units the picture runs from 20 to 40 and the group ends at 30, leaving 10 units, or
    // 20 pixels, starting at pixel 40.
    EXPECT_TRUE(Near(q[0].rect, {40, 40, 20, 20}));
    ASSERT_TRUE(q[0].clip.has_value());
    // The clip is kept in screen pixels, so the group's position and size are both doubled.
    EXPECT_TRUE(Near(*q[0].clip, {20, 20, 40, 40}));
}

} // namespace
} // namespace bd::guitest
