// The hint bubble: where the box, its arrow and its icon stand around the anchor, and the text on a
// screen that is not HD.
#include "tutorial/TutorialTooltip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/screens/gui/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

using wintest::WindowTest;

class TutorialTooltipTest : public WindowTest {
protected:
    // A tooltip whose box is 260 x 110, standing 20 right of and 30 above its anchor, with a 30 x 20
    // arrow 15 in from the box's left corner and 5 up into it.
    TutorialTooltip* Make() {
        GameObject* go = GameObject::Create("Tooltip");
        go->SetActive(false);
        auto* tt = go->AddComponent<TutorialTooltip>();
        tt->label.rect = Rect(10, 10, 200, 40);
        tt->fromTargetOffset = Vec2{20, 30};
        tt->arrowTexture = std::make_shared<Texture>("arrow", Image(30, 20));
        tt->arrowToWindowOffset = Vec2{15, -5};
        return tt;
    }
};

TEST_F(TutorialTooltipTest, TheBoxStandsAboveRightOfItsAnchorAndFlipsAtTheRightAndTopEdges) {
    struct Case {
        const char* name;
        Vec2 anchor;
        Rect parent; // zero size: no parent window
        Rect box, arrow;
    };
    const Case cases[] = {
        {"middle", {500, 400}, {}, {520, 260, 260, 110}, {535, 365, 30, 20}},
        // Mirrored: the box's right edge 20 left of the anchor, the arrow at its right end.
        {"right edge", {900, 400}, {}, {620, 260, 260, 110}, {835, 365, -30, 20}},
        // Below: the box's top 30 under the anchor, the arrow upside down above it.
        {"top edge", {500, 100}, {}, {520, 130, 260, 110}, {535, 135, 30, -20}},
        {"corner", {900, 100}, {}, {620, 130, 260, 110}, {835, 135, -30, -20}},
        // A fixed anchor is relative to the parent window's corner.
        {"parent window", {100, 40}, {300, 200, 400, 300}, {420, 100, 260, 110}, {435, 205, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialTooltip* tt = Make();
        // The object's own place does not count once a fixed anchor is given.
        tt->transform().SetPosition({3, -2, 0});
        tt->overrideGuiPos = c.anchor;
        if (c.parent.width > 0)
            tt->parentGuiWindow = Ref<Gui_WindowBase2>(MakeWindow(c.parent, [&c](auto& w) {
                w.needCenterRect = false;
                w.disableShowSlide = true;
                w.windowRect = c.parent;
            }));
        tt->UpdateWindowPosAndSize();
        EXPECT_EQ(tt->windowRect, c.box);
        EXPECT_EQ(tt->arrowRect, c.arrow);
    }
}

TEST_F(TutorialTooltipTest, OnAScreenThatIsNotHdTheTextIs40PointsAndAtMost650Wide) {
    ASSERT_FALSE(gm->IsHD());
    TutorialTooltip* tt = Make();
    tt->label.rect = Rect(10, 10, 900, 40);
    tt->label.style.fontSize = 20;
    tt->label.text = std::string(400, 'w');
    tt->overrideGuiPos = Vec2{500, 700};
    tt->gameObject()->SetActive(true);
    Engine::StepFrame();
    ASSERT_TRUE(tt->textFitted());
    EXPECT_EQ(tt->label.style.fontSize, 40);
    EXPECT_EQ(tt->label.style.gui_style().fontSize, 40);
    EXPECT_LE(tt->label.rect.width, 650);
    EXPECT_GT(tt->label.rect.width, 600);
    // The long text wraps onto several lines, plus the 20 of room below it.
    EXPECT_GT(tt->label.rect.height, 2 * 40 + 20);
    EXPECT_EQ(tt->windowRect.width, 2 * 10 + tt->label.rect.width + 40);
}

TEST_F(TutorialTooltipTest, ASwayWithBothRadiiZeroNeverMovesTheBubble) {
    TutorialTooltip* tt = Make();
    tt->useRealTimeDT = true;
    tt->moveAnimator.xTimeScale = 5;
    tt->moveAnimator.yTimeScale = 3;
    tt->overrideGuiPos = Vec2{500, 400};
    tt->gameObject()->SetActive(true);
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame();
    EXPECT_EQ(tt->offset, (Vec2{0, 0}));
    tt->moveAnimator.yRadius = 4;
    Engine::StepFrame();
    EXPECT_NE(tt->offset, (Vec2{0, 0}));
}

TEST_F(TutorialTooltipTest, AMissingLanguageInTheIconTableIsLoggedAndAnswersZero) {
    TutorialTooltip* tt = Make();
    tt->PS4ButtonToLangOffset = {{"XX", {5, 6}}};
    LogCapture log;
    EXPECT_EQ(tt->UpdatePS4ButtonPosToLang(), (Vec2{0, 0}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Gamepad button positions do not match the language count"));
}

} // namespace
} // namespace bd
