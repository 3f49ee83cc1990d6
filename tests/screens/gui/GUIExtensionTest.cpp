/*
 * Checks the drawing helpers by running them inside a probe callback and reading back the quads
 * that the frame produced. The callbacks refer to locals of the test, so a value changed between
 * two frames takes effect in the next one without a new probe. Frame({-1, -1}) keeps the pointer
 * off the controls, while Click supplies the input for the interactive ones.
 */
#include "screens/gui/GUIExtension.h"

#include "engine/gui/GUILayout.h"
#include "screens/gui/GUILayoutExtension.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using guitest::Quads;
using GUIExtensionTest = guitest::GUITest;

TEST_F(GUIExtensionTest, ProgressIsAFilledBoxOverItsBackground) {
    float k = 0.25f;
    guitest::Probe("w", [&] {
        GUI::color = Color{1, 1, 1, 0.5f};
        GUIExtension::DrawProgress({10, 10, 200, 20}, k);
        // The helper draws in colours of its own, so the caller's half-transparent white and the
        // skin must be back when it returns.
        EXPECT_EQ(GUI::color, (Color{1, 1, 1, 0.5f}));
        EXPECT_EQ(GUI::skin, GUISkin::Default());
    });
    Frame({-1, -1});
    std::vector<guitest::Quad> q = Quads(Drawn());
    ASSERT_FALSE(q.empty());
    // The box background is a nine-slice: its outer bounds are those of the rectangle.
    auto bounds = [](const std::vector<guitest::Quad>& qs, Color c) {
        Rect b{};
        // The first match has to replace the empty rectangle: merging with it would pull the
        // minimum to (0, 0) instead of (10, 10). With no match the result stays empty, which the
        // zero case below relies on.
        bool any = false;
        for (const auto& x : qs)
            if (x.color.r == c.r && x.color.g == c.g) {
                b = any ? Rect::MinMax(std::min(b.x, x.rect.x), std::min(b.y, x.rect.y),
                                       std::max(b.xMax(), x.rect.xMax()), std::max(b.yMax(), x.rect.yMax()))
                        : x.rect;
                any = true;
            }
        return b;
    };
    EXPECT_TRUE(guitest::Near(bounds(q, {1, 0, 0, 1}), {10, 10, 200, 20}));
    // The fill starts at the same corner and takes the fraction of the width: 200 * 0.25 = 50.
    EXPECT_TRUE(guitest::Near(bounds(q, {0, 1, 0, 1}), {10, 10, 50, 20}));
    k = 0;
    Frame({-1, -1});
    EXPECT_EQ(bounds(Quads(Drawn()), {0, 1, 0, 1}), (Rect{}));
}

TEST_F(GUIExtensionTest, OutlinedButtonDrawsItsTextFourTimesAroundTheButton) {
    int clicks = 0;
    guitest::Probe("w", [&] {
        if (GUIExtension::OutlineTextButton("Go", {100, 100, 80, 40}, "button", Color{0, 0, 0, 1}, 2))
            ++clicks;
    });
    Click({140, 120});
    EXPECT_EQ(clicks, 1);
    std::vector<float> xs, ys;
    int black = 0;
    for (const auto& q : Quads(Drawn()))
        if (q.texture == "text:Go" && q.color.r == 0 && q.color.g == 0 && q.color.b == 0) {
            ++black;
            xs.push_back(q.rect.x);
            ys.push_back(q.rect.y);
        }
    ASSERT_EQ(black, 4);
    // The copies are told apart by drawing order: the first two lie 2 units left and right of the
    // text, the last two 2 units below and above it, so each pair is 4 apart.
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 4);
    EXPECT_FLOAT_EQ(ys[2] - ys[3], 4);
}

using GUILayoutExtensionTest = guitest::GUITest;

TEST_F(GUILayoutExtensionTest, RadioAnswersTheClickedEntryAndKeepsTheActiveOne) {
    int value = 2;
    guitest::Probe("w", [&] {
        GUILayout::BeginArea({0, 0, 300, 300});
        // The result is fed back as the next input, so a pass without a click must return the
        // value it was given.
        value = GUILayoutExtension::Radio(value, {"A", "B", "C"}, "toggle");
        GUILayout::EndArea();
    });
    Frame({-1, -1});
    EXPECT_EQ(value, 2);
    // The rows are stacked; the first row is at the top.
    Click({50, 5});
    EXPECT_EQ(value, 0);
    Click({50, 5});
    EXPECT_EQ(value, 0) << "clicking the set entry leaves it set";
}

TEST_F(GUILayoutExtensionTest, FilledSliderDrawsItsFillScaledByTheValue) {
    GUISkin skin;
    GUIStyle fill("Fill");
    fill.normal.background = guitest::SolidTexture("fill");
    float value = 0.5f;
    // The style is added to a copy of the default skin, which leaves the shared default as it was
    // for other tests.
    auto shared = std::make_shared<GUISkin>(*GUISkin::Default());
    shared->AddStyle(fill);
    Rect slider{};
    guitest::Probe("w", [&] {
        GUI::skin = shared;
        GUILayout::BeginArea({0, 0, 200, 100});
        value = GUILayoutExtension::FilledSlider(value, RectOffset{1, 2, 3, 4}, "Fill");
        // The last rectangle must be read directly after the slider, before another layout call
        // takes its place.
        slider = GUILayout::GetLastRect();
        GUILayout::EndArea();
    });
    Frame({-1, -1});
    std::vector<guitest::Quad> q;
    for (const auto& x : Quads(Drawn()))
        if (x.texture == "fill") q.push_back(x);
    ASSERT_EQ(q.size(), 1u);
    // The fill is the slider's rectangle moved by the left and top offsets, and its width is
    // scaled after the right offset is added: a slider 196 wide at 0.5 gives 0.5 * 198 = 99.
    EXPECT_TRUE(
        guitest::Near(q[0].rect, {slider.x + 1, slider.y + 3, 0.5f * (slider.width + 2), slider.height + 4}));
    value = 0;
    Frame({-1, -1});
    for (const auto& x : Quads(Drawn()))
        EXPECT_NE(x.texture, "fill");
}

} // namespace
} // namespace bd
