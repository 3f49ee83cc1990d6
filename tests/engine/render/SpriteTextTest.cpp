/*
 * Checks text layout, glyph drawing and the font beneath them. Most cases use a tiny font with
 * round glyph sizes, so that widths, bounds and vertex counts can be worked out by hand. Drawing
 * is judged from the DrawList that SceneRenderer fills, where a glyph takes four vertices, and the
 * built-in font is tested for the letters it must have.
 */
#include "engine/render/SpriteText.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// A font of two 10 x 20 glyphs, 'A' advancing 10 px and ' ' advancing 5 px, 20 px lines.
FontPtr TinyFont() {
    auto f =
        std::make_shared<Font>("tiny", std::make_shared<Texture>("tiny", Image(32, 32, 0xffffffffu)), 20);
    f->AddGlyph(U'A', {Rect(0, 0, 10, 20), 10});
    f->AddGlyph(U' ', {Rect(10, 0, 10, 20), 5});
    return f;
}

SpriteText* MakeText(const char* s) {
    auto* t = GameObject::Create("t")->AddComponent<SpriteText>();
    t->font = TinyFont();
    t->text = s;
    t->size = 1; // one line is one unit: 20 px -> 1 unit
    return t;
}

TEST(SpriteText, BoundsFollowTheAnchor) {
    // The advances are 10 + 10 + 5 + 10 = 35 px, and at 20 px per unit that is 1.75 units wide and
    // one line high. Y points up, so text hung from its upper left corner starts at y -1.
    SpriteText* t = MakeText("AA A");
    struct Case {
        TextAnchor anchor;
        Rect expect;
    } cases[] = {{TextAnchor::UpperLeft, {0, -1, 1.75f, 1}},
                 {TextAnchor::MiddleCenter, {-0.875f, -0.5f, 1.75f, 1}},
                 {TextAnchor::LowerRight, {-1.75f, 0, 1.75f, 1}}};
    for (const auto& c : cases) {
        t->anchor = c.anchor;
        Rect b = t->GetBounds();
        EXPECT_FLOAT_EQ(b.x, c.expect.x);
        EXPECT_FLOAT_EQ(b.y, c.expect.y);
        EXPECT_FLOAT_EQ(b.width, c.expect.width);
        EXPECT_FLOAT_EQ(b.height, c.expect.height);
    }
    // The height counts both lines, while the width is that of the longest: "AA" is 20 px, one
    // unit.
    t->text = "A\nAA";
    EXPECT_FLOAT_EQ(t->GetBounds().height, 2);
    EXPECT_FLOAT_EQ(t->GetBounds().width, 1);
    t->text = "";
    EXPECT_EQ(t->GetBounds().width, 0);
}

TEST(SpriteText, GlyphsShadeFromTopToBottomWithTheOutlineBehind) {
    Screen::SetSize(100, 100);
    GameObject* c = GameObject::Create("cam");
    c->transform().SetPosition({0, 0, -10});
    auto* cam = c->AddComponent<Camera>();
    cam->clearFlags = CameraClear::Nothing;
    SpriteText* t = MakeText("A A");
    t->topColor = Color{1, 0, 0, 1};
    t->bottomColor = Color{0, 0, 1, 1};
    DrawList plain;
    SceneRenderer::RenderCamera(*cam, plain, 100, 100);
    ASSERT_EQ(plain.vertices.size(), 8u);                  // spaces draw nothing
    EXPECT_EQ(plain.vertices[0].color, Color(0, 0, 1, 1)); // bottom corners
    EXPECT_EQ(plain.vertices[3].color, Color(1, 0, 0, 1)); // top corners
    // Draw list positions have y pointing down, so the top corner has the smaller y.
    EXPECT_LT(plain.vertices[3].pos.y, plain.vertices[0].pos.y);
    EXPECT_EQ(plain.labels.back(), "A A");

    t->outline = true;
    t->outlineColor = Color{0, 0, 0, 0.5f};
    DrawList outlined;
    SceneRenderer::RenderCamera(*cam, outlined, 100, 100);
    // The outline makes nine times the plain vertices, 72 in all. List order is drawing order:
    // outline colour first, the glyphs' own colours last, or the outline would cover the letters.
    ASSERT_EQ(outlined.vertices.size(), 8u * 9);
    EXPECT_EQ(outlined.vertices[0].color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(outlined.vertices.back().color, Color(1, 0, 0, 1));
    Screen::Reset();
}

TEST(Font, DecodesUtf8AndSkipsBadBytes) {
    EXPECT_EQ(Font::DecodeUtf8("Ab"), U"Ab");
    // Two-byte characters: D0 9F gives 0x10 * 64 + 0x1F = 0x41F, and D1 80 gives 0x11 * 64 + 0 =
    // 0x440.
    EXPECT_EQ(Font::DecodeUtf8("\xd0\x9f\xd1\x80"), U"\u041f\u0440");
    // The literal is split because a hex escape takes every hex digit after it, and 'b' is one.
    EXPECT_EQ(Font::DecodeUtf8("a\xff"
                               "b"),
              U"ab");
    EXPECT_EQ(Font::DecodeUtf8("a\xd0"), U"a"); // cut inside a character
    auto f = TinyFont();
    EXPECT_EQ(f->Find(U'Z'), nullptr); // no '?' either
    EXPECT_FLOAT_EQ(f->MeasureWidth(U"A A"), 25);
}

TEST(Font, DefaultFontHasLatinAndCyrillic) {
    FontPtr f = Font::Default();
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->lineHeight(), 0);
    ASSERT_NE(f->Find(U'W'), nullptr);
    ASSERT_NE(f->Find(U'\u0416'), nullptr);
    EXPECT_GT(f->Find(U'W')->advance, f->Find(U'i')->advance);
    // A second call returns the same font object, not an equal copy.
    EXPECT_EQ(Font::Default(), f);
}

} // namespace
} // namespace bd
