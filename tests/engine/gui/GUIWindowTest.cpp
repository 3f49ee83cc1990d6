#include "GUITestSupport.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUILayout.h"

#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUIWindow : public GUITest {};

// A small window as the game draws one: a dimmed screen, a framed group scaled from the 1024 x 768
// reference canvas to a 2048 x 1536 screen, a centred header, two buttons and a close button.
struct SmallWindow {
    std::shared_ptr<GUISkin> skin = std::make_shared<GUISkin>();
    TexturePtr fone = SolidTexture("fone");
    Rect windowRect{312, 234, 400, 300};
    std::vector<std::string> choices;

    SmallWindow() {
        GUIStyle& window = skin->AddStyle(GUIStyle("Window"));
        window.normal.background = SolidTexture("frame", 16, 16);
        window.border = {4, 4, 4, 4};
        GUIStyle& header = skin->AddStyle(GUIStyle("Header"));
        header.fontSize = 20;
        GUIStyle& button = skin->AddStyle(GUIStyle("Button"));
        button.normal.background = SolidTexture("button");
        button.fontSize = 10;
        button.alignment = TextAnchor::MiddleCenter;
        skin->AddStyle(GUIStyle("ButtonClose")).normal.background = SolidTexture("close");
    }

    void OnGUI() {
        GUI::depth = -10;
        GUI::color = Color{0, 0, 0, 0.7f};
        GUI::DrawTexture({0, 0, 2048, 1536}, fone);
        GUI::color = Color::White();
        GUI::skin = skin;
        GUI::matrix = Mat4::Scale({2, 2, 1});
        GUI::BeginGroup(windowRect, {}, skin->GetStyle("Window"));
        if (GUI::Button({20, 200, 160, 40}, "Play", skin->GetStyle("Button"))) choices.push_back("play");
        if (GUI::Button({220, 200, 160, 40}, "Back", skin->GetStyle("Button"))) choices.push_back("back");
        GUI::EndGroup();
        GUILayout::BeginArea({windowRect.x, windowRect.y + 10, windowRect.width, 40});
        GUILayout::BeginHorizontal();
        GUILayout::FlexibleSpace();
        GUILayout::Label("Options", skin->GetStyle("Header"));
        GUILayout::FlexibleSpace();
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
        if (GUI::Button({windowRect.xMax() - 20, windowRect.y - 20, 40, 40}, "",
                        skin->GetStyle("ButtonClose")))
            choices.push_back("close");
    }
};

TEST_F(GUIWindow, DrawListHoldsTheWindowsRectanglesClipsAndTexts) {
    SmallWindow w;
    Probe("Gui_Options", [&] { w.OnGUI(); });
    Frame({0, 0});
    const DrawList& dl = Drawn();
    EXPECT_EQ(dl.labels,
              (std::vector<std::string>{"tex:fone", "style:Window", "style:Button", "text:Play",
                                        "style:Button", "text:Back", "text:Options", "style:ButtonClose"}));
    auto q = Quads(dl);
    ASSERT_EQ(q.size(), 1u + 9 + 2 + 2 + 1 + 1);
    // The dimming covers the screen, unclipped, in the backdrop colour.
    EXPECT_TRUE(Near(q[0].rect, {0, 0, 2048, 1536}));
    EXPECT_EQ(q[0].color, (Color{0, 0, 0, 0.7f}));
    EXPECT_FALSE(q[0].clip.has_value());
    // The frame's nine slices span the window in screen pixels.
    EXPECT_TRUE(Near(q[1].rect, {624, 468, 8, 8}));
    EXPECT_TRUE(Near(q[9].rect, {1416, 1060, 8, 8}));
    // Buttons sit inside the group, clipped to the window.
    EXPECT_TRUE(Near(q[10].rect, {624 + 40, 468 + 400, 320, 80}));
    ASSERT_TRUE(q[10].clip.has_value());
    EXPECT_TRUE(Near(*q[10].clip, {624, 468, 800, 600}));
    // "Play" is 20 x 10 at size 10, centred on its button; drawn twice as big.
    EXPECT_TRUE(Near(q[11].rect, {624 + 2 * 90, 468 + 2 * 215, 40, 20}));
    EXPECT_TRUE(Near(q[12].rect, {624 + 440, 468 + 400, 320, 80}));
    // The header is centred on the window and clipped to its layout area.
    EXPECT_NEAR(q[14].rect.x + q[14].rect.width * 0.5f, 624 + 400, 1.0f);
    ASSERT_TRUE(q[14].clip.has_value());
    EXPECT_TRUE(Near(*q[14].clip, {624, 488, 800, 80}));
    // The close button straddles the corner, outside any group.
    EXPECT_TRUE(Near(q[15].rect, {1384, 428, 80, 80}));
    EXPECT_FALSE(q[15].clip.has_value());
}

TEST_F(GUIWindow, ClicksThroughTheMatrixReachTheButtons) {
    SmallWindow w;
    Probe("Gui_Options", [&] { w.OnGUI(); });
    Frame({0, 0});
    Click({2 * (312 + 300), 2 * (234 + 220)});
    Click({2 * 712, 2 * 234}); // the close button's centre
    Click({10, 10});           // the dimmed screen: nothing
    EXPECT_EQ(w.choices, (std::vector<std::string>{"back", "close"}));
}

// Two overlapping windows of GUI::Window, each a button over its whole inside and a title bar that
// drags it; a third component's button lies behind them.
struct TwoWindows {
    Rect a{10, 10, 100, 100}, b{50, 50, 100, 100};
    std::vector<std::string> pressed;
    GUIStyle frame{"frame"};

    TwoWindows() {
        frame.normal.background = SolidTexture("frame");
        frame.padding = {0, 0, 20, 0};
    }
    void OnGUI() {
        auto contents = [this](int id) {
            if (GUI::Button({0, 20, 100, 80}, "in " + std::to_string(id)))
                pressed.push_back(id == 1 ? "a" : "b");
            GUI::DragWindow({0, 0, 100, 20});
        };
        a = GUI::Window(1, a, contents, "A", frame);
        b = GUI::Window(2, b, contents, "B", frame);
    }
};

TEST_F(GUIWindow, WindowsTakeClicksInFocusOrderAndAClickRaisesOne) {
    TwoWindows w;
    int behind = 0;
    Probe(
        "behind",
        [&] {
            behind += GUI::Button({0, 0, 400, 400}, "all");
        },
        5);
    Probe("windows", [&] { w.OnGUI(); });
    Frame({0, 0});
    auto order = [] {
        std::vector<std::string> texts;
        for (const auto& l : Drawn().labels)
            if (l == "text:in 1" || l == "text:in 2") texts.push_back(l);
        return texts;
    };
    // B opened last, so it is in front: drawn last, and it takes the overlap.
    EXPECT_EQ(order(), (std::vector<std::string>{"text:in 1", "text:in 2"}));
    Click({80, 80});
    Click({30, 40}); // only A there: it takes the click and comes to the front
    Click({80, 80});
    EXPECT_EQ(w.pressed, (std::vector<std::string>{"b", "a", "a"}));
    EXPECT_EQ(order(), (std::vector<std::string>{"text:in 2", "text:in 1"}));
    EXPECT_EQ(behind, 0);
    Click({300, 300}); // clear of both windows
    EXPECT_EQ(behind, 1);
}

TEST_F(GUIWindow, ADraggedWindowFollowsTheMouse) {
    TwoWindows w;
    Probe("windows", [&] { w.OnGUI(); });
    Frame({0, 0});
    Events({Ev(EventType::MouseDown, {20, 15})});
    Events({Ev(EventType::MouseDrag, {45, 20}), Ev(EventType::MouseDrag, {70, 45})}, Vec2{70, 45});
    Events({Ev(EventType::MouseUp, {70, 45})});
    EXPECT_TRUE(Near(w.a, {60, 40, 100, 100}));
    EXPECT_TRUE(Near(w.b, {50, 50, 100, 100}));
    EXPECT_TRUE(w.pressed.empty());
    // The dragged window came to the front: its button now takes the overlap.
    Click({100, 100});
    EXPECT_EQ(w.pressed, (std::vector<std::string>{"a"}));
}

} // namespace
} // namespace bd::guitest
