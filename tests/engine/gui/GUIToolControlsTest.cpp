/*
 * Checks tool-window controls by running them in a probe, feeding mouse or key events through
 * GUITest, and reading back rectangles, returned values and drawn quads. The probe's function runs
 * for more than one event type in a frame, so the tests either record during Repaint, clear their
 * records at the start of a pass or accumulate flags across passes. Rectangles from GUILayout are
 * relative to the enclosing area, while quads are in screen coordinates. Expected widths follow
 * from the fixed font, where a character is half the font size wide.
 */
#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bd::guitest {
namespace {

// The controls a tool window lays out: upright sliders, toolbars, width bounds, tinted buttons and a
// text area that is only read.
class GUIToolControls : public GUITest {
protected:
    static GUIStyle Plain(int size = 20) {
        GUIStyle s("plain");
        s.fontSize = size;
        return s;
    }
    static bool HasQuad(const std::string& texture, const Color& c) {
        // Alpha is left out of the comparison, so a match says nothing about opacity.
        for (const Quad& q : Quads(Drawn()))
            if (q.texture == texture && std::fabs(q.color.r - c.r) < 1e-4f &&
                std::fabs(q.color.g - c.g) < 1e-4f && std::fabs(q.color.b - c.b) < 1e-4f)
                return true;
        return false;
    }
};

TEST_F(GUIToolControls, LaidOutVerticalSliderTakesItsHeightAndFollowsTheDrag) {
    float value = 1;
    Rect rect;
    Probe("w", [&] {
        GUILayout::BeginArea({100, 0, 100, 400});
        GUILayout::Space(10);
        value = GUILayout::VerticalSlider(value, 0, 10, {GUILayout::Height(200)});
        // Other passes may run before the layout is settled, so the rectangle is kept from the
        // Repaint pass.
        if (Event::current().type == EventType::Repaint) rect = GUILayout::GetLastRect();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    // The area starts at x = 100 but the rectangle is relative to it, giving x = 0; y = 10 comes
    // from the Space call.
    EXPECT_TRUE(Near(rect, {0, 10, 12, 200}))
        << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    // The bottom of the track is the bottom value, the top the top one.
    Events({Ev(EventType::MouseDown, {106, 10 + 200 - 6})}, Vec2{106, 10 + 200 - 6});
    // The press is at y = 204 on a track from 10 to 210, so the value reaches its end 6 pixels
    // before the track does. The drag to y = 16 checks the same margin at the top.
    EXPECT_FLOAT_EQ(value, 10);
    // The previous frame left the button held, so this drag continues the same press instead of
    // starting without one.
    Events({Ev(EventType::MouseDrag, {106, 16}), Ev(EventType::MouseUp, {106, 16})});
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(GUIToolControls, ToolbarSelectsTheClickedButtonAndKeepsTheSelectedOne) {
    int selected = 0;
    bool changedSeen = false;
    Rect rect;
    Probe("w", [&] {
        GUILayout::BeginArea({0, 0, 600, 100});
        GUILayout::BeginHorizontal();
        selected = GUILayout::Toolbar(selected, {"One", "Second"}, Plain(), {GUILayout::ExpandWidth(false)});
        if (Event::current().type == EventType::Repaint) rect = GUILayout::GetLastRect();
        // The flag is accumulated because the change shows up in the pass that handles the click,
        // and a later pass would overwrite a plain assignment.
        changedSeen |= GUI::changed;
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    // Two buttons as wide as "Second" (6 characters of 10).
    EXPECT_TRUE(Near(rect, {0, 0, 120, 20}));
    // The second button covers x from 60 to 120, so 90 is its middle.
    Click({90, 10});
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(changedSeen);
    // Cleared so that the next click, on the button already selected, shows whether it reports a
    // change of its own.
    changedSeen = false;
    Click({90, 10});
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(changedSeen);
    Click({10, 10});
    EXPECT_EQ(selected, 0);

    // The selected one is drawn in the style's "on" state.
    World::Reset();
    // The reset clears the earlier probe out of the way, and the GUI is installed again before the
    // new one is created, in the same order as SetUp.
    GUISystem::Install();
    GUIStyle style = Plain();
    style.normal.background = SolidTexture("off");
    style.onNormal.background = SolidTexture("on");
    selected = 1;
    Probe("w", [&] { selected = GUI::Toolbar({0, 0, 200, 30}, selected, {"a", "b"}, style); });
    // The mouse is kept outside the 200 by 30 toolbar, so the selection alone decides the
    // backgrounds.
    Frame({500, 500});
    std::vector<std::string> backgrounds;
    // Quads come in draw order, so the list also shows which button got which background: "a" is
    // off and "b", at index 1, is on.
    for (const Quad& q : Quads(Drawn()))
        if (q.texture == "on" || q.texture == "off") backgrounds.push_back(q.texture);
    EXPECT_EQ(backgrounds, (std::vector<std::string>{"off", "on"}));
}

TEST_F(GUIToolControls, MinAndMaxWidthBoundControlsAndGroups) {
    std::vector<Rect> rects;
    Probe("w", [&] {
        // The function runs several times per frame; without clearing, the list would hold more
        // than the five rectangles of the last pass.
        rects.clear();
        GUILayout::BeginArea({0, 0, 800, 200});
        GUILayout::BeginHorizontal();
        // Sixteen characters would need 160, so the maximum of 30 has to cut the width.
        GUILayout::Label("a very long text", Plain(), {GUILayout::MaxWidth(30)});
        rects.push_back(GUILayout::GetLastRect());
        // Two characters need 20 and are raised to 70. The ten characters of the next label need
        // 100, which the same minimum must not reduce.
        GUILayout::Label("ab", Plain(), {GUILayout::MinWidth(70), GUILayout::ExpandWidth(false)});
        rects.push_back(GUILayout::GetLastRect());
        GUILayout::Label("abcdefghij", Plain(), {GUILayout::MinWidth(70), GUILayout::ExpandWidth(false)});
        rects.push_back(GUILayout::GetLastRect());
        GUILayout::BeginVertical(GUIStyle::none(), {GUILayout::MinWidth(150), GUILayout::ExpandWidth(false)});
        GUILayout::Label("x", Plain(), {GUILayout::ExpandWidth(false)});
        GUILayout::EndVertical();
        // Right after EndVertical the last rectangle is that of the whole group, not of the label
        // inside it.
        rects.push_back(GUILayout::GetLastRect());
        GUILayout::Label("end", Plain(), {GUILayout::ExpandWidth(false)});
        rects.push_back(GUILayout::GetLastRect());
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    Frame({0, 0});
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_FLOAT_EQ(rects[0].width, 30);
    EXPECT_FLOAT_EQ(rects[1].width, 70);
    EXPECT_FLOAT_EQ(rects[2].width, 100); // longer than its minimum
    // The column with one narrow label takes its minimum: the label after it starts 150 on.
    EXPECT_FLOAT_EQ(rects[4].x, 30 + 70 + 100 + 150);
}

TEST_F(GUIToolControls, BackgroundAndContentColoursTintTheirPartsOnlyForTheirPass) {
    GUIStyle style = Plain();
    style.normal.background = SolidTexture("bg");
    style.normal.textColor = Color::White();
    Probe("tinted", [&] {
        // The colours are set and not restored here, so the "plain" probe shows whether they leak
        // from one component into the next.
        GUI::backgroundColor = Color{1, 0, 0, 1};
        GUI::contentColor = Color{0, 0, 1, 1};
        GUI::Button({0, 0, 100, 30}, "Red", style);
    });
    Probe("plain", [&] { GUI::Button({0, 40, 100, 30}, "Plain", style); });
    Frame({500, 500});
    EXPECT_TRUE(HasQuad("bg", {1, 0, 0, 1}));
    EXPECT_TRUE(HasQuad("bg", {1, 1, 1, 1})); // the next component starts untinted
    bool blueText = false, whiteText = false;
    for (const Quad& q : Quads(Drawn())) {
        if (q.texture == "bg") continue;
        // The first button ends at y = 30 and the second starts at y = 40, so 35 separates their
        // texts.
        if (q.rect.y < 35)
            blueText |= q.color.r == 0 && q.color.g == 0 && q.color.b == 1;
        else
            whiteText |= q.color.r == 1 && q.color.g == 1 && q.color.b == 1;
    }
    EXPECT_TRUE(blueText);
    EXPECT_TRUE(whiteText);
}

TEST_F(GUIToolControls, ReadOnlyTextAreaHasItsHeightTakesFocusAndNoEdits) {
    const std::string log = "line one\nline two";
    Rect rect;
    std::vector<int> keysBehind;
    Probe("w", [&] {
        GUILayout::BeginArea({0, 0, 300, 400});
        GUILayout::ReadOnlyTextArea(log, 200);
        if (Event::current().type == EventType::Repaint) rect = GUILayout::GetLastRect();
        GUILayout::EndArea();
        // Read after the text area has run, so a key it consumed no longer counts as a key event
        // here.
        if (Event::current().isKey()) keysBehind.push_back(Event::current().keyCode);
    });
    Frame({0, 0});
    EXPECT_FLOAT_EQ(rect.height, 200);
    Events({Ev(EventType::MouseDown, {20, 20}), Ev(EventType::MouseUp, {20, 20})});
    EXPECT_NE(GUI::keyboardControl, 0);
    Events({Key(0, 'x'), Key(static_cast<int>(KeyCode::Backspace)), Key(static_cast<int>(KeyCode::Return)),
            Key(static_cast<int>(KeyCode::End))});
    EXPECT_TRUE(keysBehind.empty()); // eaten like a field's
    const auto& labels = Drawn().labels;
    std::vector<std::string> texts;
    for (const std::string& l : labels)
        if (l.rfind("text:", 0) == 0) texts.push_back(l);
    // The string is const, so the drawn lines are the evidence: a typed "x", a removed character
    // or a new line would change these labels.
    EXPECT_EQ(texts, (std::vector<std::string>{"text:line one", "text:line two"}));
}

} // namespace
} // namespace bd::guitest
