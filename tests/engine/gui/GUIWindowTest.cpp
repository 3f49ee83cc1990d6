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

} // namespace
} // namespace bd::guitest
