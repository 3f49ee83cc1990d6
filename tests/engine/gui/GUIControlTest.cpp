/*
 * Feeds simulated mouse frames to the immediate-mode controls and checks their answers and the
 * quads they draw. A test registers a callback through Probe, and Frame then runs it once per pass
 * (layout, input, repaint) with a pointer position and flags for pressed, released and held.
 * Controls keep no object of their own between frames; what lasts is the caller's value and shared
 * GUI state such as hotControl, so press, drag and release must come in that order. Drawn is read
 * after a frame to see its output.
 */
#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/time/Time.h"

#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUIControls : public GUITest {};

// Records in which pass a button at (10, 10, 80, 30) answered true.
struct ButtonProbe {
    std::vector<std::string> fired;
    GUIProbe* probe;
    ButtonProbe() {
        // The callback captures this, so a ButtonProbe must stay at one address and exist for as
        // long as its probe can run.
        probe = Probe("buttons", [this] {
            EventType pass = Event::current().type; // the button uses the event it answers in
            if (GUI::Button({10, 10, 80, 30}, "OK"))
                fired.push_back(EventTypeName(pass) + std::string("@") + std::to_string(Time::frameCount));
        });
    }
};

TEST_F(GUIControls, ButtonFiresOnReleaseInsideAfterPressInside) {
    ButtonProbe b;
    Frame({20, 20}, true, false, true); // press
    EXPECT_TRUE(b.fired.empty());
    // A nonzero hotControl means a control has claimed the mouse since the press. The release has
    // to clear it, or other controls would stay locked out.
    EXPECT_NE(GUI::hotControl, 0);
    Frame({30, 25}, false, false, true); // drag inside
    Frame({30, 25}, false, true, false); // release
    // The press began in the pass the Used event belongs to, so the answer comes in the MouseUp pass.
    EXPECT_EQ(b.fired, (std::vector<std::string>{"MouseUp@3"}));
    EXPECT_EQ(GUI::hotControl, 0);
}

TEST_F(GUIControls, ButtonNeedsBothEndsOfTheClickInside) {
    // The button spans x from 10 up to 90 and y from 10 up to 40, so x = 90 is the first position
    // outside it.
    struct Case {
        Vec2 down, up;
        bool fires;
    } cases[] = {
        {{20, 20}, {20, 20}, true},       {{20, 20}, {200, 20}, false}, // dragged off before release
        {{200, 20}, {20, 20}, false},                                   // pressed elsewhere
        {{10, 10}, {89.5f, 39.5f}, true}, // edges: low inclusive, high exclusive
        {{90, 20}, {20, 20}, false},
    };
    for (const Case& c : cases) {
        ButtonProbe b;
        Frame(c.down, true, false, true);
        Frame(c.up, false, true, false);
        EXPECT_EQ(b.fired.size(), c.fires ? 1u : 0u)
            << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
        // The probe's callback points at b, so it is destroyed before b goes out of scope. The
        // frame after it runs while b still exists, with the pointer off the button.
        World::Destroy(b.probe->gameObject());
        Frame({-1, -1});
    }
}

TEST_F(GUIControls, InputQueriesAnswerFalseInTheLayoutPass) {
    std::vector<std::string> answers;
    Probe("w", [&] {
        EventType t = Event::current().type;
        bool b = GUI::Button({0, 0, 50, 50}, "b");
        bool tg = GUI::Toggle({0, 60, 50, 50}, false, "t");
        if (t == EventType::Layout)
            answers.push_back(std::string(b ? "button" : "-") + (tg ? " toggle" : " -"));
    });
    // The point lies on the button and not on the toggle, which starts at y = 60.
    Click({10, 10});
    for (const auto& a : answers)
        EXPECT_EQ(a, "- -");
}

TEST_F(GUIControls, ToggleFlipsOnClick) {
    bool value = false;
    // The result is written back in each pass, so a pass without a click must return the value it
    // was given.
    Probe("w", [&] { value = GUI::Toggle({0, 0, 100, 20}, value, "Sound"); });
    Click({5, 5});
    EXPECT_TRUE(value);
    // A frame without a click must not flip the value again.
    Frame({5, 5});
    EXPECT_TRUE(value);
    Click({5, 5});
    EXPECT_FALSE(value);
}

TEST_F(GUIControls, DisabledControlsTakeNoInputAndDrawAtHalfAlpha) {
    int clicks = 0;
    Probe("w", [&] {
        GUI::enabled = false;
        if (GUI::Button({0, 0, 100, 40}, "")) ++clicks;
        GUI::color = Color{0.7f, 0.7f, 0.7f, 2}; // the greyed panel: alpha 2 undoes the halving
        GUI::DrawTexture({0, 50, 10, 10}, SolidTexture("icon"));
    });
    Click({10, 10});
    EXPECT_EQ(clicks, 0);
    auto q = Quads(Drawn());
    ASSERT_FALSE(q.empty());
    // Disabling halves alpha only: 1 becomes 0.5 for the button, and 2 becomes 1 for the icon,
    // whose red stays at 0.7.
    EXPECT_FLOAT_EQ(q.front().color.a, 0.5f);
    EXPECT_EQ(q.back().texture, "icon");
    EXPECT_FLOAT_EQ(q.back().color.a, 1.0f);
    EXPECT_FLOAT_EQ(q.back().color.r, 0.7f);
}

TEST_F(GUIControls, SliderFollowsTheDraggedThumb) {
    float value = 0;
    GUIStyle track("track"), thumb("thumb");
    // A thumb 10 wide leaves 100 of travel on the 110 track, and its centre follows the pointer.
    // The value is (x - 5) / 100, so x = 55 gives 0.5 and x = 105 gives 1.
    thumb.fixedWidth = 10;
    Probe("w", [&] { value = GUI::HorizontalSlider({0, 0, 110, 10}, value, 0, 1, track, thumb); });
    Frame({55, 5}, true, false, true);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frame({105, 5}, false, false, true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frame({300, 5}, false, false, true); // past the end: clamped
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The release frame still applies its own position: (5 - 5) / 100 = 0.
    Frame({5, 5}, false, true, false);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame({80, 5});
    EXPECT_FLOAT_EQ(value, 0.0f); // released: moving no longer drags
}

TEST_F(GUIControls, VerticalSliderRunsFromTopToBottom) {
    float value = 0;
    GUIStyle track("track"), thumb("thumb");
    thumb.fixedHeight = 10;
    Probe("w", [&] { value = GUI::VerticalSlider({0, 0, 10, 110}, value, 0, 1, track, thumb); });
    Frame({5, 55}, true, false, true);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frame({5, 105}, false, false, true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frame({5, -50}, false, false, true); // above the top: clamped
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Clamping at the top leaves no offset behind: from -50 the pointer goes to 80, and (80 - 5) /
    // 100 = 0.75.
    Frame({5, 80}, false, true, false);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Frame({5, 20});
    EXPECT_FLOAT_EQ(value, 0.75f); // released: moving no longer drags
}

TEST_F(GUIControls, DrawTextureStretchesTintsAndMirrors) {
    auto tex = SolidTexture("bar");
    Probe("w", [&] {
        GUI::color = Color{2, 1, 1, 1};
        GUI::DrawTexture({10, 20, 100, 50}, tex);
        GUI::color = Color::White();
        GUI::DrawTexture({300, 0, -40, 30}, tex); // mirrored: right edge at 300
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 2u);
    EXPECT_TRUE(Near(q[0].rect, {10, 20, 100, 50}));
    // Colour channels above 1 reach the draw list without being clamped.
    EXPECT_FLOAT_EQ(q[0].color.r, 2.0f);
    // A negative width runs left from x: 300 - 40 = 260. The quad itself gets a positive width,
    // and the flip is carried by the swapped u coordinates.
    EXPECT_TRUE(Near(q[1].rect, {260, 0, 40, 30}));
    EXPECT_EQ(q[1].uv0, (Vec2{1, 0})); // left edge shows the texture's right side
    EXPECT_EQ(q[1].uv1, (Vec2{0, 1}));
    EXPECT_EQ(Drawn().labels, (std::vector<std::string>{"tex:bar", "tex:bar"}));
}

TEST_F(GUIControls, TexCoordsCountFromTheBottomLeft) {
    auto atlas = SolidTexture("atlas", 8, 8);
    Probe("w", [&] { GUI::DrawTextureWithTexCoords({0, 0, 20, 20}, atlas, {0.25f, 0.5f, 0.5f, 0.25f}); });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].uv0, (Vec2{0.25f, 0.25f})); // top edge at 1 - (0.5 + 0.25)
    // The bottom edge is at 1 - 0.5 = 0.5, and u runs from 0.25 to 0.25 + 0.5 = 0.75.
    EXPECT_EQ(q[0].uv1, (Vec2{0.75f, 0.5f}));
}

TEST_F(GUIControls, MaterialMaskCutsThePicture) {
    auto avatar = SolidTexture("avatar", 2, 2);
    auto mask = std::make_shared<Texture>("circle", Image(2, 2, 0x00000000u));
    // Only this pixel of the mask is opaque; the other three stay fully transparent.
    mask->EditImage().at(0, 0) = 0xffffffffu;
    Probe("w", [&] { GUI::DrawTexture({0, 0, 10, 10}, avatar, GUIMaterial{Color{1, 1, 1, 0.5f}, mask}); });
    Frame({0, 0});
    ASSERT_EQ(Drawn().commands.size(), 1u);
    const TexturePtr& drawn = Drawn().commands[0].texture;
    ASSERT_TRUE(drawn);
    // Alpha sits in the top eight bits. The mask is worked into the pixels of the drawn texture,
    // while the material's own alpha of 0.5 goes to the quad's colour.
    EXPECT_EQ(drawn->image().at(0, 0) >> 24, 255u);
    EXPECT_EQ(drawn->image().at(1, 1) >> 24, 0u);
    EXPECT_FLOAT_EQ(Quads(Drawn())[0].color.a, 0.5f);
    Frame({0, 0}); // cached while neither picture changes
    EXPECT_EQ(Drawn().commands[0].texture, drawn);
}

TEST_F(GUIControls, ButtonShowsHoverAndActiveStates) {
    GUIStyle style("btn");
    style.normal.background = SolidTexture("normal");
    style.hover.background = SolidTexture("hover");
    style.active.background = SolidTexture("active");
    Probe("w", [&] { GUI::Button({0, 0, 50, 50}, "", style); });
    // The button has no text, so the first quad is its background, and the texture name tells
    // which state was chosen.
    auto bg = [] { return Quads(GUI::FrameDrawList()).front().texture; };
    Frame({100, 100});
    EXPECT_EQ(bg(), "normal");
    Frame({10, 10});
    EXPECT_EQ(bg(), "hover");
    // Active takes precedence over hover when the pointer is inside and the button is held.
    Frame({10, 10}, true, false, true);
    EXPECT_EQ(bg(), "active");
    Frame({100, 100}, false, false, true); // held but outside
    EXPECT_EQ(bg(), "normal");
}

TEST_F(GUIControls, EmptyLabelDrawsItsBackground) {
    GUIStyle fone("FoneWhite");
    fone.normal.background = SolidTexture("white");
    Probe("w", [&] { GUI::Label({5, 5, 30, 40}, "", fone); });
    Frame({0, 0});
    auto q = Quads(Drawn());
    // With no text to draw, the background filling the label's rectangle is the only quad.
    ASSERT_EQ(q.size(), 1u);
    EXPECT_TRUE(Near(q[0].rect, {5, 5, 30, 40}));
    EXPECT_EQ(Drawn().labels, (std::vector<std::string>{"style:FoneWhite"}));
}

} // namespace
} // namespace bd::guitest
