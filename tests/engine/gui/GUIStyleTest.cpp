/*
 * Checks how a GUIStyle turns text and a background into sizes and quads, how a GUISkin finds
 * styles by name, and how GUIText caches rasterised lines. Sizes can be worked out by hand because
 * the test font is half its size wide for each character and its full size high for each line. The
 * drawing tests run a frame and read the quads back from the draw list. The cache tests compare a
 * running counter before and after, since its absolute value depends on what was drawn earlier.
 */
#include "GUITestSupport.h"

#include "engine/core/World.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/log/Log.h"

#include <set>
#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUIStyles : public GUITest {};

GUIStyle TextStyle(int size, TextAnchor anchor = TextAnchor::UpperLeft) {
    GUIStyle s("text");
    s.fontSize = size;
    s.alignment = anchor;
    // Left, right, top, bottom: padding adds 4 to the width and 2 to the height.
    s.padding = {2, 2, 1, 1};
    return s;
}

TEST_F(GUIStyles, CalcSizeMeasuresTextWithPadding) {
    GUIStyle s = TextStyle(20);
    EXPECT_EQ(s.CalcSize(GUIContent("Play")), (Vec2{4 * 10 + 4, 20 + 2}));
    // The widest line sets the width, here the 6 characters of "lines!", and each line adds 20 to
    // the height.
    EXPECT_EQ(s.CalcSize(GUIContent("two\nlines!")), (Vec2{6 * 10 + 4, 40 + 2}));
    // A fixed width replaces the measured 44, padding included.
    s.fixedWidth = 100;
    EXPECT_EQ(s.CalcSize(GUIContent("Play")).x, 100);
}

// Padding comes off the width before wrapping. For the ten-letter word at 44 that leaves 40, four
// characters a line, so pieces of 4, 4 and 2 make three lines.
TEST_F(GUIStyles, CalcHeightWrapsAtTheWidth) {
    GUIStyle s = TextStyle(20);
    s.wordWrap = true;
    // 10 units a character: "aaa bbb ccc" is 110 wide; 64 of room (60 after padding) fits one word a line,
    // 74 (70) fits "aaa bbb" exactly.
    EXPECT_EQ(s.CalcHeight(GUIContent("aaa bbb ccc"), 64), 3 * 20 + 2);
    EXPECT_EQ(s.CalcHeight(GUIContent("aaa bbb ccc"), 74), 2 * 20 + 2);
    EXPECT_EQ(s.CalcHeight(GUIContent("aaa bbb ccc"), 200), 20 + 2);
    // A word longer than the line is cut.
    EXPECT_EQ(s.CalcHeight(GUIContent("abcdefghij"), 44), 3 * 20 + 2);
    s.wordWrap = false;
    EXPECT_EQ(s.CalcHeight(GUIContent("aaa bbb ccc"), 64), 20 + 2);
}

// The free room is 96 - 20 = 76 across and 58 - 20 = 38 down. Centring adds half of it to the
// corner, 2 + 38 = 40 and 1 + 19 = 20; the far edges add all of it, 78 and 39.
TEST_F(GUIStyles, NineAlignmentsPlaceTheText) {
    struct Case {
        TextAnchor anchor;
        Vec2 topLeft;
    } cases[] = {
        // Rect (0, 0, 100, 60) less padding (2, 2, 1, 1): inner 96 x 58 at (2, 1); text "ab" is 20 x 20.
        {TextAnchor::UpperLeft, {2, 1}},      {TextAnchor::UpperCenter, {40, 1}},
        {TextAnchor::UpperRight, {78, 1}},    {TextAnchor::MiddleLeft, {2, 20}},
        {TextAnchor::MiddleCenter, {40, 20}}, {TextAnchor::MiddleRight, {78, 20}},
        {TextAnchor::LowerLeft, {2, 39}},     {TextAnchor::LowerCenter, {40, 39}},
        {TextAnchor::LowerRight, {78, 39}},
    };
    for (const Case& c : cases) {
        // Removes the previous case's probe, whose label would otherwise add a second quad.
        World::Reset();
        GUIStyle s = TextStyle(20, c.anchor);
        Probe("w", [s] { GUI::Label({0, 0, 100, 60}, "ab", s); });
        Frame({0, 0});
        auto q = Quads(Drawn());
        ASSERT_EQ(q.size(), 1u);
        EXPECT_TRUE(Near(q[0].rect, {c.topLeft.x, c.topLeft.y, 20, 20})) << static_cast<int>(c.anchor);
        EXPECT_EQ(Drawn().labels, (std::vector<std::string>{"text:ab"}));
    }
}

TEST_F(GUIStyles, TextTakesTheStateColourTimesTheGUIColour) {
    GUIStyle s = TextStyle(10);
    s.normal.textColor = Color{1, 0.5f, 0, 1};
    Probe("w", [s] {
        GUI::color = Color{1, 1, 1, 0.5f};
        GUI::Label({0, 0, 100, 20}, "hi", s);
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    // Multiplied channel by channel: the white GUI colour keeps the style's red and green, and its
    // alpha halves 1 to 0.5.
    EXPECT_EQ(q[0].color, (Color{1, 0.5f, 0, 0.5f}));
}

TEST_F(GUIStyles, BackgroundBorderMakesNineSlices) {
    GUIStyle s("frame");
    s.normal.background = SolidTexture("frame", 16, 16);
    s.border = {4, 4, 4, 4};
    Probe("w", [s] { GUI::Box({0, 0, 100, 50}, "", s); });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 9u);
    EXPECT_TRUE(Near(q[0].rect, {0, 0, 4, 4}));
    // Slices run row by row, so index 4 is the middle. The corners keep their 4 units and the
    // middle takes the rest, 100 - 8 by 50 - 8.
    EXPECT_TRUE(Near(q[4].rect, {4, 4, 92, 42}));
    EXPECT_TRUE(Near(q[8].rect, {96, 46, 4, 4}));
    // Texture coordinates come from the border over the texture's size: 4 / 16 = 0.25 and 12 / 16
    // = 0.75.
    EXPECT_EQ(q[4].uv0, (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(q[4].uv1, (Vec2{0.75f, 0.75f}));
}

TEST_F(GUIStyles, MissingStyleIsLoggedAndStillUsable) {
    GUISkin skin;
    // AddStyle returns a reference to the style held by the skin, so the size set here is what a
    // later look-up finds.
    skin.AddStyle(GUIStyle("Header")).fontSize = 30;
    LogCapture log;
    EXPECT_EQ(skin.GetStyle("header").fontSize, 30); // names match in any case
    EXPECT_EQ(&skin.GetStyle("Button"), &skin.button);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    GUIStyle& missing = skin.GetStyle("ButtonClose");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Style not found: ButtonClose"));
    EXPECT_EQ(missing.name, "ButtonClose");
    EXPECT_GT(missing.CalcSize(GUIContent("x")).x, 0);
    skin.GetStyle("ButtonClose");
    EXPECT_EQ(log.Count(LogLevel::Error), 2); // every look-up of a missing style says so
    // FindStyle is the quiet look-up: it returns null and leaves the error count at 2.
    EXPECT_EQ(skin.FindStyle("Nope"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(GUIStyles, StyleNoneDrawsNothing) {
    Probe("w", [] {
        GUI::BeginGroup({0, 0, 50, 50});
        GUI::EndGroup();
        GUI::Label({0, 0, 50, 50}, "", GUIStyle::none());
    });
    Frame({0, 0});
    // An empty draw list may have no commands at all, or commands without indices.
    EXPECT_TRUE(Drawn().commands.empty() || Drawn().indices.empty());
}

TEST_F(GUIStyles, TextUnderAScaledMatrixIsRasterisedAtTheSizeStepAboveScreenSize) {
    GUIStyle s = TextStyle(10);
    s.padding = {};
    Probe("w", [s] {
        GUI::matrix = Mat4::Scale({2, 2, 1});
        GUI::Label({0, 0, 100, 20}, "abc", s);
    });
    Frame({0, 0});
    auto q = Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    // Three characters of 5 x 10 units, doubled by the matrix, cover 30 x 20 on the screen.
    EXPECT_TRUE(Near(q[0].rect, {0, 0, 30, 20}));
    ASSERT_TRUE(Drawn().commands[0].texture);
    // Size 10 drawn twice as big: rasterised at 24, the ladder's step above 20, drawn at 20.
    EXPECT_EQ(Drawn().commands[0].texture->height(), 24);
}

TEST_F(GUIStyles, AScalingWindowRasterisesEachLineOncePerSizeStep) {
    float scale = 0.2f;
    Probe("w", [&] {
        GUI::ScaleAroundPivot({scale, scale}, {200, 200});
        for (int i = 0; i < 20; ++i)
            GUI::Label({0, i * 20.0f, 200, 20}, "label " + std::to_string(i), TextStyle(14));
    });
    std::set<int> steps;
    size_t before = GUIText::LinesRasterised();
    for (int f = 0; f <= 60; ++f) {
        scale = 0.2f + 0.8f * static_cast<float>(f) / 60;
        // Collects the distinct raster sizes the animation passes through. The 14 must match the
        // label style's size, or the count below would not agree.
        steps.insert(GUIText::RasterSize(14, scale));
        Frame({0, 0});
    }
    // Each of the 20 labels is rasterised once for a step, however many of the 61 frames share
    // that step.
    EXPECT_EQ(GUIText::LinesRasterised() - before, 20 * steps.size());
    EXPECT_LT(steps.size(), 12u);
    // At rest the lines are drawn from the cache.
    before = GUIText::LinesRasterised();
    Frame({0, 0});
    EXPECT_EQ(GUIText::LinesRasterised(), before);
}

TEST_F(GUIStyles, LineCacheDropsTheLeastRecentlyUsedLinesOverItsByteLimit) {
    FontDesc f{"DejaVuSans", 10, false, false};
    // FixedFont: a line of n characters is 5n x 10 texels, 200n bytes.
    GUIText::SetCacheLimit(2000);
    GUIText::LineTexture(f, "aaaa");  // 800 bytes
    GUIText::LineTexture(f, "bbbb");  // 1600
    GUIText::LineTexture(f, "aaaa");  // used again: "bbbb" is now the oldest
    GUIText::LineTexture(f, "ccccc"); // 2600: "bbbb" goes
    // "aaaa" with 800 bytes and "ccccc" with 1000 are left.
    EXPECT_EQ(GUIText::CachedBytes(), 1800u);
    size_t before = GUIText::LinesRasterised();
    GUIText::LineTexture(f, "aaaa");
    EXPECT_EQ(GUIText::LinesRasterised(), before);
    // Back in, "bbbb" would make 2600 bytes. "ccccc" is now the oldest, as "aaaa" was just used,
    // so it goes and 1600 remain.
    GUIText::LineTexture(f, "bbbb");
    EXPECT_EQ(GUIText::LinesRasterised(), before + 1);
    EXPECT_LE(GUIText::CachedBytes(), 2000u);
    // The limit is shared by the whole process, so it is put back for the tests that follow.
    GUIText::SetCacheLimit(GUIText::kDefaultCacheBytes);
}

} // namespace
} // namespace bd::guitest
