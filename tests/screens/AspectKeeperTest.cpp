/*
 * Checks how a screen size becomes the GUI scale, the visible area in native units and the centred
 * 4:3 column, and how anchored rectangles are placed in that area. Each test first calls
 * AdjustCameraAspect, which sets the static values the expectations then read.
 */
#include "screens/AspectKeeper.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// The keeper's values are class-wide: every test leaves them at the native screen.
class AspectKeeperTest : public ::testing::Test {
protected:
    void TearDown() override { AspectKeeper::AdjustCameraAspect(); }
};

struct ScreenCase {
    float width, height;
    float scale;
    Vec2 actual;
    Rect column4_3;
};

TEST_F(AspectKeeperTest, ScaleFollowsTheScreenHeightAndWidthTheAspect) {
    // For 2048x1536 the scale is 1536 / 768 = 2, leaving 1024x768 native units visible. For
    // 2048x768 it stays 1, and the column starts at (2048 - 1024) / 2 = 512.
    const ScreenCase cases[] = {
        {1024, 768, 1, {1024, 768}, {0, 0, 1024, 768}},
        {2048, 768, 1, {2048, 768}, {512, 0, 1024, 768}},
        {2048, 1536, 2, {1024, 768}, {0, 0, 1024, 768}},
    };
    for (const ScreenCase& c : cases) {
        AspectKeeper::AdjustCameraAspect(c.width, c.height);
        EXPECT_EQ(AspectKeeper::guiScale, (Vec3{c.scale, c.scale, 1})) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::actualNativeSize, c.actual) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::nativeCeneterRect4_3, c.column4_3) << c.width << "x" << c.height;
        // The matrix scales about the origin without an offset: at scale 2, x = 50 lands on 100.
        EXPECT_EQ(AspectKeeper::guiMatrix.MultiplyPoint({50, 0, 0}), (Vec3{50 * c.scale, 0, 0}));
    }
    EXPECT_EQ(AspectKeeper::nativeSize, (Vec2{1024, 768}));
    // 768 native units of height span 10 world units, and x uses the same factor.
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.x, 10.0f / 768);
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.y, 10.0f / 768);
}

TEST_F(AspectKeeperTest, WithoutAScreenItTakesTheNativeResolution) {
    AspectKeeper::AdjustCameraAspect(0, 0);
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(AspectKeeper::guiScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(AspectKeeper::actualNativeSize, (Vec2{1024, 768}));
}

TEST_F(AspectKeeperTest, AnchorRectIsPlacedOnTheVisibleScreen) {
    AspectKeeper::AdjustCameraAspect(2048, 768);
    // Negative offsets move the rectangle inwards from the right and bottom edges, here to 1938,
    // 698.
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, {-10, -20, 100, 50}),
              (Rect{2048 - 100 - 10, 768 - 50 - 20, 100, 50}));
    // Centred on the wide screen: (2048 - 100) / 2 = 974 and (768 - 50) / 2 = 359.
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, {0, 0, 100, 50}), (Rect{974, 359, 100, 50}));
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(static_cast<ANCHOR>(9), {5, 6, 100, 50}),
              (Rect{5, 6, 100, 50}));
}

} // namespace
} // namespace bd
