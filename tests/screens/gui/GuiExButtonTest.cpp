/*
 * Checks icons, buttons and toggle buttons by drawing them in a probe and looking up the resulting
 * quads by texture name. Positions add up along the way: the offset passed to Draw, then the
 * button's rectangle, then that of the label or icon within it. A GUI callback runs several times
 * in a frame, so clicks are counted through lastPressed to show that only one pass reports them.
 */
#include "screens/gui/GuiExButton.h"

#include "screens/gui/GuiExButton2.h"
#include "screens/gui/GuiExToogleButton.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiMaskedIcon.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using guitest::Quads;

// WithTexture keeps the drawing order and returns an empty list when nothing matches, so tests
// check the size before indexing where the count matters.
class GuiExButtonTest : public guitest::GUITest {
protected:
    static std::vector<guitest::Quad> WithTexture(const std::string& name) {
        std::vector<guitest::Quad> out;
        for (const auto& q : Quads(Drawn()))
            if (q.texture == name) out.push_back(q);
        return out;
    }
};

using GuiIconTest = GuiExButtonTest;

TEST_F(GuiIconTest, ZeroRectTakesTheTextureSizeAndDisabledTakesItsTint) {
    GuiIcon icon;
    icon.texture = guitest::SolidTexture("pic", 64, 32);
    icon.color = Color{0, 1, 0, 1};
    icon.disabledColor = Color{1, 0, 0, 0.5f};
    bool disabled = false;
    guitest::Probe("w", [&] {
        GUI::enabled = !disabled;
        icon.Draw(10, 20);
    });
    Frame({-1, -1});
    auto q = WithTexture("pic");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].rect, (Rect{10, 20, 64, 32}));
    EXPECT_EQ(q[0].color, (Color{0, 1, 0, 1}));
    // The size taken from the texture is stored, but the offset given to Draw is not; storing it
    // would shift the icon further with every pass.
    EXPECT_EQ(icon.rect, (Rect{0, 0, 64, 32}));
    disabled = true;
    Frame({-1, -1});
    q = WithTexture("pic");
    ASSERT_EQ(q.size(), 1u);
    // The disabled GUI halves the alpha of whatever it draws.
    EXPECT_EQ(q[0].color, (Color{1, 0, 0, 0.25f}));

    // Without a texture there is no size to take, so the rectangle stays empty.
    GuiIcon none;
    guitest::Probe("w2", [&] { none.Draw(); });
    Frame({-1, -1});
    EXPECT_EQ(none.rect, (Rect{}));
}

TEST_F(GuiIconTest, MaskedIconDrawsThroughItsMaterialInRepaintOnly) {
    GuiMaskedIcon icon;
    icon.texture = guitest::SolidTexture("avatar", 16, 16);
    icon.maskMaterial.mask = guitest::SolidTexture("round", 16, 16);
    int passes = 0;
    guitest::Probe("w", [&] {
        ++passes;
        icon.Draw(4, 4);
    });
    Frame({-1, -1});
    // The callback ran more than once, yet a single quad is expected below, so the passes other
    // than repaint must draw nothing.
    EXPECT_GT(passes, 1);
    EXPECT_EQ(icon.rect, (Rect{0, 0, 16, 16}));
    const auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].rect, (Rect{4, 4, 16, 16}));
    EXPECT_NE(q[0].texture, "avatar") << "the picture is cut by the mask";
}

TEST_F(GuiExButtonTest, ClickIsReportedInItsPassAndLabelAndIconSitOnTheButton) {
    GuiExButton button;
    button.buttonRect = {10, 10, 100, 40};
    button.label.text = "OK";
    button.label.rect = {5, 5, 60, 30};
    button.label.style.Init(GUIStyle("Plain"));
    // Anchored to the upper left, the text starts at the label's left edge, which makes its x
    // exact. UpdateStyle comes after the field is set so that the style in use has it.
    button.label.style.textAnchor = TextAnchor::UpperLeft;
    button.label.style.UpdateStyle();
    button.icon.texture = guitest::SolidTexture("ico", 8, 8);
    button.icon.rect = {70, 2, 8, 8};
    int pressedPasses = 0;
    guitest::Probe("w", [&] {
        button.Draw(100, 100);
        if (button.lastPressed) ++pressedPasses;
    });
    // The button lies at (110, 110, 100, 40): the offset of 100 plus its own 10. The point is
    // inside it.
    Click({150, 130});
    EXPECT_EQ(pressedPasses, 1);
    // 100 + 10 + 70 = 180 and 100 + 10 + 2 = 112; the label's x is likewise 100 + 10 + 5 = 115.
    EXPECT_EQ(WithTexture("ico")[0].rect, (Rect{180, 112, 8, 8}));
    EXPECT_EQ(WithTexture("text:OK")[0].rect.x, 115);
    Frame({150, 130});
    // A frame with the pointer still over the button but no click must not repeat the press.
    EXPECT_EQ(pressedPasses, 1);
    EXPECT_FALSE(button.lastPressed);
}

TEST_F(GuiExButtonTest, SecondLabelAndCapturedStyle) {
    GuiExButton2 button;
    button.buttonRect = {0, 0, 100, 40};
    button.label.text = "A";
    button.label2.text = "B";
    button.label2.rect = {50, 0, 50, 40};
    guitest::Probe("w", [&] { button.Draw(); });
    Frame({-1, -1});
    EXPECT_EQ(WithTexture("text:A").size(), 1u);
    ASSERT_EQ(WithTexture("text:B").size(), 1u);
    EXPECT_GE(WithTexture("text:B")[0].rect.x, 50);

    GuiExLabel look;
    look.text = "Look";
    look.locID = "";
    look.enableShadow = true;
    look.style.fontSize = 40;
    button.CaptureLabelStyleFrom(look);
    // Only the look is taken over, here the shadow and font size; the button keeps its own text.
    EXPECT_EQ(button.label.text, "A");
    EXPECT_TRUE(button.label.enableShadow);
    EXPECT_EQ(static_cast<const GUIStyle&>(button.label.style).fontSize, 40);
    auto clone = button.Clone();
    // The cast shows that cloning keeps the derived type, without which label2 would be lost. The
    // pointer is borrowed from clone and lives no longer than it.
    auto* copy = dynamic_cast<GuiExButton2*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->label2.text, "B");
}

using GuiExToogleButtonTest = GuiExButtonTest;

TEST_F(GuiExToogleButtonTest, PressShowsThePressIconAndTintButAClickDoesNotChangeIt) {
    GuiExToogleButton button;
    button.buttonRect = {0, 0, 100, 40};
    button.icon.texture = guitest::SolidTexture("off", 8, 8);
    button.pressIcon.texture = guitest::SolidTexture("on", 8, 8);
    button.pressColor = Color{1, 0.5f, 0.5f, 1};
    button.press = true;
    int clicks = 0;
    guitest::Probe("w", [&] {
        button.Draw();
        if (button.lastPressed) ++clicks;
    });
    Click({50, 20});
    EXPECT_EQ(clicks, 1);
    // The toggle state belongs to the caller: the click is reported through lastPressed, and press
    // keeps the value it was given.
    EXPECT_TRUE(button.press);
    EXPECT_TRUE(WithTexture("off").empty());
    EXPECT_EQ(WithTexture("on").size(), 1u);
    // The frame is the first thing drawn, in the press tint.
    const auto q = Quads(Drawn());
    ASSERT_FALSE(q.empty());
    // Comparing green with red tests the tint of 0.5 / 1 apart from any factor common to both
    // channels.
    EXPECT_FLOAT_EQ(q[0].color.g / q[0].color.r, 0.5f);

    button.press = false;
    Frame({-1, -1});
    EXPECT_EQ(WithTexture("off").size(), 1u);
    EXPECT_TRUE(WithTexture("on").empty());
    EXPECT_FLOAT_EQ(Quads(Drawn())[0].color.g, Quads(Drawn())[0].color.r);
}

} // namespace
} // namespace bd
