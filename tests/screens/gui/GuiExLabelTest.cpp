/*
 * Checks how a label sizes its rectangle, draws its text and shadow, and builds its style. Sizes
 * are settled by UpdateStyle on the label, from the text and the dimensions left at zero. The
 * drawing tests run the label in a probe and inspect the text quads in the order they were drawn.
 * Labels from Plain are handed a ready style, while the tests of missing styles and of cloning go
 * through the base style looked up by name.
 */
#include "screens/gui/GuiExLabel.h"

#include "engine/log/Log.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using guitest::Quads;

// Text is measured with the fixed font: a character is half the font size wide, a line the size tall.
class GuiExLabelTest : public guitest::GUITest {
protected:
    // Init hands the label its style directly, so these tests do not depend on a lookup in the
    // skin.
    static GuiExLabel Plain(const std::string& text, Rect rect) {
        GuiExLabel label;
        label.text = text;
        label.rect = rect;
        label.style.Init(GUIStyle("Plain"));
        return label;
    }
    static std::vector<guitest::Quad> TextQuads() {
        std::vector<guitest::Quad> out;
        // Text quads are recognised by the prefix of their texture name; rfind with position 0
        // matches at the start only.
        for (const auto& q : Quads(Drawn()))
            if (q.texture.rfind("text:", 0) == 0) out.push_back(q);
        return out;
    }
};

TEST_F(GuiExLabelTest, RectOfWidthZeroTakesTheTextSizeWithASpaceEachSidePlusFive) {
    GuiExLabel label = Plain("Hello", {10, 20, 0, 0});
    label.UpdateStyle();
    // " Hello " is 7 characters of 10 units at the default size 20.
    EXPECT_EQ(label.rect, (Rect{10, 20, 75, 25}));
}

TEST_F(GuiExLabelTest, RectOfHeightZeroKeepsItsWidthAndTakesTheWrappedHeight) {
    struct Case {
        std::string text;
        Rect expected;
    };
    const Case cases[] = {
        // 29 characters do not fit in 200 units: two wrapped lines.
        {"one two three four five six", {0, 0, 200, 40}},
        // " Hi " is narrower than the rectangle, which shrinks to it.
        {"Hi", {0, 0, 40, 20}},
    };
    for (const Case& c : cases) {
        GuiExLabel label = Plain(c.text, {0, 0, 200, 0});
        label.UpdateStyle();
        // The extra 5 units of the previous case are not added here: the long text gives 2 * 20 =
        // 40 in height, and the short one 4 * 10 = 40 in width by 20.
        EXPECT_EQ(label.rect, c.expected) << c.text;
    }
}

TEST_F(GuiExLabelTest, DrawsTheShadowThenTheTextAtTheOffset) {
    GuiExLabel label = Plain("Hi", {10, 20, 100, 30});
    label.enableShadow = true;
    label.shadowOffset = {2, 3};
    label.color = Color{1, 1, 0, 1};
    label.shadowColor = Color{0, 0, 1, 1};
    label.style.textAnchor = TextAnchor::UpperLeft;
    label.style.UpdateStyle();
    guitest::Probe("w", [&] {
        GUI::color = Color{0.5f, 0.5f, 0.5f, 1};
        label.Draw(100, 200);
        EXPECT_EQ(GUI::color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the GUI colour is restored";
    });
    Frame({-1, -1});
    const auto q = TextQuads();
    ASSERT_EQ(q.size(), 2u);
    // The shadow is drawn first so that the text covers it. It lies at the label's position plus
    // the shadow offset: 100 + 10 + 2 = 112 and 200 + 20 + 3 = 223.
    EXPECT_EQ(q[0].rect.x, 112);
    EXPECT_EQ(q[0].rect.y, 223);
    EXPECT_EQ(q[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(q[1].rect.x, 110);
    EXPECT_EQ(q[1].rect.y, 220);
    EXPECT_EQ(q[1].color, (Color{1, 1, 0, 1}));
}

TEST_F(GuiExLabelTest, EmptyTextDrawsNothingNotEvenItsShadow) {
    GuiExLabel label = Plain("", {0, 0, 100, 30});
    label.enableShadow = true;
    GUIStyle boxed("Boxed");
    // The background makes the check strict: a label drawn with empty text would still show this
    // quad.
    boxed.normal.background = guitest::SolidTexture("bg");
    label.style.Init(boxed);
    guitest::Probe("w", [&] { label.Draw(0, 0); });
    Frame({-1, -1});
    EXPECT_TRUE(Quads(Drawn()).empty());
}

TEST_F(GuiExLabelTest, MissingBaseStyleIsLoggedAndTheLabelStillDraws) {
    LogCapture log;
    GuiExLabel label;
    label.text = "Hi";
    label.style.baseStyle = "NoSuchStyle";
    label.InitUpdate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Style not found: NoSuchStyle"));
    guitest::Probe("w", [&] { label.Draw(); });
    Frame({-1, -1});
    EXPECT_EQ(TextQuads().size(), 1u);

    GuiExLabel unnamed;
    unnamed.text = "Hi";
    unnamed.style.baseStyle = "";
    unnamed.InitUpdate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "baseStyle is empty!"));
    guitest::Probe("w2", [&] { unnamed.Draw(); });
    Frame({-1, -1});
    // The first probe is still in place, so this frame draws both labels, one text quad for each.
    EXPECT_EQ(TextQuads().size(), 2u);
}

TEST_F(GuiExLabelTest, CloneCopiesTheFieldsAndBuildsItsOwnStyle) {
    GuiExLabel label = Plain("Hi", {1, 2, 3, 4});
    label.locID = "KEY";
    label.enableShadow = true;
    label.style.fontSize = 31;
    label.style.UpdateStyle();
    GuiExLabel clone = label.Cloned();
    EXPECT_EQ(clone.text, "Hi");
    EXPECT_EQ(clone.locID, "KEY");
    EXPECT_EQ(clone.rect, (Rect{1, 2, 3, 4}));
    EXPECT_TRUE(clone.enableShadow);
    // The flag makes the clone fetch its base style again, which is why the built name below is
    // the skin's rather than "Plain".
    EXPECT_TRUE(clone.style.foceUpdateBaseStyle);
    const GUIStyle& built = clone.style;
    EXPECT_EQ(built.name, "label") << "rebuilt from the skin's base style, not the source's copy";
    // The label's own settings are applied on top of the new base, so the font size survives the
    // rebuild.
    EXPECT_EQ(built.fontSize, 31);
    EXPECT_TRUE(dynamic_cast<GuiExLabel*>(label.Clone().get()));
}

} // namespace
} // namespace bd
