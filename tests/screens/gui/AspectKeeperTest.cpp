#include "screens/gui/AspectKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// The keeper's values are class-wide: every test leaves them at the default screen.
class AspectKeeperTest : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::Reset();
        AspectKeeper::AdjustCameraAspect();
    }
};

struct ScreenCase {
    int width, height;
    float scale;
    Vec2 actual;
    Rect column4_3;
};

TEST_F(AspectKeeperTest, ScaleFollowsTheScreenHeightAndWidthTheAspect) {
    const ScreenCase cases[] = {
        {1024, 768, 1, {1024, 768}, {0, 0, 1024, 768}},
        {2048, 768, 1, {2048, 768}, {512, 0, 1024, 768}},
        {2048, 1536, 2, {1024, 768}, {0, 0, 1024, 768}},
    };
    for (const ScreenCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        AspectKeeper::AdjustCameraAspect();
        EXPECT_EQ(AspectKeeper::guiScale, (Vec3{c.scale, c.scale, 1})) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::actualNativeSize, c.actual) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::nativeCeneterRect4_3, c.column4_3) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::guiMatrix.MultiplyPoint({50, 0, 0}), (Vec3{50 * c.scale, 0, 0}));
    }
    EXPECT_EQ(AspectKeeper::nativeSize, (Vec2{1024, 768}));
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.x, 10.0f / 768);
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.y, 10.0f / 768);
}

TEST_F(AspectKeeperTest, EmptyScreenKeepsTheLastScale) {
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    Screen::SetSize(0, 0);
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(AspectKeeper::guiScale, (Vec3{2, 2, 1}));
    EXPECT_EQ(AspectKeeper::actualNativeSize, (Vec2{1024, 768}));
}

TEST_F(AspectKeeperTest, AnchorRectIsPlacedOnTheVisibleScreen) {
    Screen::SetSize(2048, 768);
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, {-10, -20, 100, 50}),
              (Rect{2048 - 100 - 10, 768 - 50 - 20, 100, 50}));
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, {0, 0, 100, 50}), (Rect{974, 359, 100, 50}));
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(static_cast<ANCHOR>(9), {5, 6, 100, 50}),
              (Rect{5, 6, 100, 50}));
}

TEST_F(AspectKeeperTest, GuiPointsMapToTheWorldAndBack) {
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    Camera* camera = go->AddComponent<Camera>();
    // The GUI's top-left corner is the top-left of the camera's view; its centre the camera's centre.
    const Rect view = camera->WorldViewRect();
    Vec3 corner = AspectKeeper::GameGUIToWorld(camera, {0, 0, 0});
    EXPECT_NEAR(corner.x, view.xMin(), 1e-4f);
    EXPECT_NEAR(corner.y, view.yMax(), 1e-4f);
    Vec3 centre = AspectKeeper::GameGUIToWorld(camera, {512, 384, 0});
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    Vec3 back = AspectKeeper::WorldToGameGUI({1, 2, 0});
    Vec3 there = AspectKeeper::GameGUIToWorld(camera, {back.x, back.y, 0});
    EXPECT_NEAR(there.x, 1, 1e-4f);
    EXPECT_NEAR(there.y, 2, 1e-4f);
    // Another GUI matrix stands in for guiMatrix: unscaled, the point lands at a quarter of the view.
    Vec3 half = AspectKeeper::GameGUIToWorld(Mat4::Scale({1, 1, 1}), camera, {512, 384, 0});
    EXPECT_NEAR(half.x, view.xMin() + view.width / 4, 1e-4f);
    EXPECT_EQ(AspectKeeper::GameGUIToWorld(nullptr, {5, 5, 0}), (Vec3{}));
}

TEST_F(AspectKeeperTest, NoMainCameraGivesTheOrigin) {
    EXPECT_EQ(AspectKeeper::WorldToGameGUI({3, 4, 0}), (Vec3{}));
}

} // namespace
} // namespace bd
