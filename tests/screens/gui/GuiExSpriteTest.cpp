/*
 * Checks how a sprite finds its frame in an atlas and maps the trimmed picture into its rectangle.
 * The frame's full source size is what gets fitted, so the transparent margin cut off by trimming
 * still takes up room, and only the remaining part is drawn.
 */
#include "screens/gui/GuiExSprite.h"

#include "engine/log/Log.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

using GuiExSpriteTest = guitest::GUITest;

// An atlas of 200 × 100 with one frame of full size 100 × 100 trimmed to (10, 20, 80, 60), kept at
// (20, 10) on the atlas.
SpriteAtlasPtr Atlas() {
    auto atlas = std::make_shared<SpriteAtlas>("Kit", guitest::SolidTexture("kit", 200, 100));
    SpriteFrame f;
    f.name = "Star";
    f.rect = {20, 10, 80, 60};
    f.sourceSize = {100, 100};
    f.trimOffset = {10, 20};
    atlas->AddFrame(f);
    return atlas;
}

TEST_F(GuiExSpriteTest, TrimmedFrameIsScaledIntoItsRect) {
    GuiExSprite sprite;
    sprite.atlas = Atlas();
    sprite.rect = {5, 5, 50, 50};
    sprite.SetFrame("Star");
    // The scale is 50 / 100 = 0.5, so the trim offset (10, 20) becomes (5, 10) inside the
    // rectangle and the size 80 x 60 becomes 40 x 30.
    EXPECT_EQ(sprite.drawRect, (Rect{10, 15, 40, 30}));
    // Texture coordinates count from the bottom: x is 20 / 200 = 0.1 and y is 1 - (10 + 60) / 100
    // = 0.3.
    EXPECT_EQ(sprite.textCoords, (Rect{0.1f, 0.3f, 0.4f, 0.6f}));
    guitest::Probe("w", [&] { sprite.Draw(100, 0); });
    Frame({-1, -1});
    const auto q = guitest::Quads(Drawn());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].rect, (Rect{110, 15, 40, 30}));
    EXPECT_EQ(q[0].texture, "kit");

    GuiExSprite full;
    full.atlas = Atlas();
    full.rect = {0, 0, 0, 0};
    full.SetFrame("Star");
    EXPECT_EQ(full.rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(full.drawRect, (Rect{10, 20, 80, 60}));
}

TEST_F(GuiExSpriteTest, MissingFrameIsLoggedOnEveryPassAndDrawsNothing) {
    LogCapture log;
    GuiExSprite sprite;
    sprite.atlas = Atlas();
    sprite.frameName = "Moon";
    guitest::Probe("w", [&] { sprite.Draw(); });
    Frame({-1, -1});
    const int once = log.Count(LogLevel::Error);
    EXPECT_GT(once, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Frame Moon not found in sprite atlas Kit."));
    Frame({-1, -1});
    // The failed lookup is not remembered, so a second frame with the same passes logs the same
    // number of errors again.
    EXPECT_EQ(log.Count(LogLevel::Error), 2 * once);
    EXPECT_TRUE(guitest::Quads(Drawn()).empty());
    EXPECT_FALSE(sprite.texture);
}

} // namespace
} // namespace bd
