/*
 * Checks how AspectKeeper turns the screen size into a GUI scale, and the rectangles, matrices and
 * point conversions that follow from it. A test sets a size with Screen::SetSize and then calls
 * AspectKeeper::AdjustCameraAspect, which recomputes the stored class-wide values; until then they
 * describe the former size. The scale is the screen height over the native height, so extra width
 * only widens the visible native area. Tests of the keeper component also step engine frames,
 * since its late step notices changes without an explicit call.
 */
#include "screens/gui/AspectKeeper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// The keeper's values are class-wide: every test leaves them at the default screen.
class AspectKeeperTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The reset must come first: AdjustCameraAspect computes from the screen size it finds, so
        // the other order would carry this test's scale into the next one.
        Screen::Reset();
        AspectKeeper::AdjustCameraAspect();
    }
};

// One screen size in pixels with the results expected of it: the scale, the visible area in native
// units, and the 1024 x 768 column centred in that area. The column's x is negative when the
// screen is narrower than 4:3.
struct ScreenCase {
    int width, height;
    float scale;
    Vec2 actual;
    Rect column4_3;
};

TEST_F(AspectKeeperTest, ScaleFollowsTheScreenHeightAndWidthTheAspect) {
    // The height alone sets the scale: 1536 / 768 = 2, which leaves 2048 / 2 = 1024 units of
    // width. On the 1152 x 1536 screen only 1152 / 2 = 576 units are visible, so the column starts
    // at (576 - 1024) / 2 = -224 and overhangs both sides equally.
    const ScreenCase cases[] = {
        {1024, 768, 1, {1024, 768}, {0, 0, 1024, 768}},
        {2048, 768, 1, {2048, 768}, {512, 0, 1024, 768}},
        {2048, 1536, 2, {1024, 768}, {0, 0, 1024, 768}},
        {1152, 1536, 2, {576, 768}, {(576 - 1024) / 2.0f, 0, 1024, 768}},
    };
    for (const ScreenCase& c : cases) {
        Screen::SetSize(c.width, c.height);
        AspectKeeper::AdjustCameraAspect();
        EXPECT_EQ(AspectKeeper::guiScale, (Vec3{c.scale, c.scale, 1})) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::actualNativeSize, c.actual) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::nativeCeneterRect4_3, c.column4_3) << c.width << "x" << c.height;
        EXPECT_EQ(AspectKeeper::guiMatrix.MultiplyPoint({50, 0, 0}), (Vec3{50 * c.scale, 0, 0}));
        EXPECT_EQ(AspectKeeper::actualNativeRect(), (Rect{0, 0, c.actual.x, c.actual.y}));
        // The same column in pixels is the native one times the scale; on the narrow screen its x
        // is -224 * 2 = -448.
        const Rect px = AspectKeeper::screenCeneteredRect4_3;
        EXPECT_EQ(px, (Rect{c.column4_3.x * c.scale, 0, 1024 * c.scale, 768 * c.scale})) << c.width;
    }
    // These do not follow the screen, whose last size here was 1152 x 1536. The world factor
    // spreads 10 world units over the 768 native units of height and is the same on both axes.
    EXPECT_EQ(AspectKeeper::nativeSize, (Vec2{1024, 768}));
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.x, 10.0f / 768);
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.y, 10.0f / 768);
}

TEST_F(AspectKeeperTest, ScreenPixelsMapToNativeUnits) {
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    // Screen y runs upwards and GUI y downwards, so y is flipped before the division by the scale:
    // (1536 - 1536) / 2 = 0 and (1536 - 0) / 2 = 768. The z passes through unchanged.
    EXPECT_EQ(AspectKeeper::ScreenToGameGUI({100, 1536, 3}), (Vec3{50, 0, 3}));
    EXPECT_EQ(AspectKeeper::ScreenToGameGUI({0, 0, 0}), (Vec3{0, 768, 0}));
    // Aspect 1 gives a centred square of the full height: its x is (2048 - 1536) / 2 = 256 pixels,
    // or 128 GUI units at scale 2.
    EXPECT_EQ(AspectKeeper::CalcCenterAspectRectScreen(1), (Rect{256, 0, 1536, 1536}));
    EXPECT_EQ(AspectKeeper::CalcCenterAspectRectGUI(1), (Rect{128, 0, 768, 768}));
}

TEST_F(AspectKeeperTest, ScaledMatrixScalesTheWindowAboutItsAnchor) {
    AspectKeeper::AdjustCameraAspect();
    const Rect window{100, 50, 400, 300};
    const Vec3 scale{0.75f, 0.75f, 1};
    const Mat4 centre = AspectKeeper::GetScaledGUIMatrix(window, scale, ANCHOR::CENTER);
    // The pivot is the window's centre (300, 200), which stays put; the corner moves to 300 - 200
    // * 0.75 = 150 and 200 - 150 * 0.75 = 87.5.
    EXPECT_EQ(centre.MultiplyPoint({100, 50, 0}), (Vec3{150, 87.5f, 0}));
    EXPECT_EQ(centre.MultiplyPoint({300, 200, 0}), (Vec3{300, 200, 0}));
    const Mat4 corner = AspectKeeper::GetScaledGUIMatrix(window, scale, ANCHOR::LEFT_TOP);
    EXPECT_EQ(corner.MultiplyPoint({100, 50, 0}), (Vec3{100, 50, 0}));
    // With the top-left corner as pivot the opposite corner moves in to 100 + 400 * 0.75 = 400 and
    // 50 + 300 * 0.75 = 275.
    EXPECT_EQ(corner.MultiplyPoint({500, 350, 0}), (Vec3{400, 275, 0}));
    const Mat4 bottomRight = AspectKeeper::GetScaledGUIMatrix(window, scale, ANCHOR::RIGHT_BOTTOM);
    EXPECT_EQ(bottomRight.MultiplyPoint({500, 350, 0}), (Vec3{500, 350, 0}));
    // Outside the nine anchors the pivot is the GUI origin.
    const Mat4 none = AspectKeeper::GetScaledGUIMatrix(window, scale, static_cast<ANCHOR>(9));
    EXPECT_EQ(none.MultiplyPoint({100, 40, 0}), (Vec3{75, 30, 0}));
    // Unscaled, it is the GUI matrix; the whole GUI's scale comes after the window's.
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(AspectKeeper::GetScaledGUIMatrix(window, {1, 1, 1}, ANCHOR::CENTER).MultiplyPoint({7, 9, 0}),
              (Vec3{14, 18, 0}));
    // The window's scale gives (150, 87.5) as before and the GUI scale then doubles it. In the
    // other order the result would be (225, 125).
    EXPECT_EQ(AspectKeeper::GetScaledGUIMatrix(window, scale, ANCHOR::CENTER).MultiplyPoint({100, 50, 0}),
              (Vec3{300, 175, 0}));
}

TEST_F(AspectKeeperTest, OneKeeperPerRunAndItsNativeSizeDrivesTheScale) {
    LogCapture log;
    GameObject* go = GameObject::Create("GameManager");
    AspectKeeper* keeper = go->AddComponent<AspectKeeper>();
    EXPECT_EQ(AspectKeeper::instance.get(), keeper);
    AspectKeeper* second = GameObject::Create("Other")->AddComponent<AspectKeeper>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AspectKeeper allready exist"));
    EXPECT_EQ(AspectKeeper::instance.get(), keeper);
    // The rejected keeper must not clear the instance when it goes, so the first one has to be
    // found there after the frame step too.
    World::Destroy(second->gameObject());
    Engine::StepFrame();
    EXPECT_EQ(AspectKeeper::instance.get(), keeper);

    // The keeper's own native size replaces 1024 x 768: the scale becomes 768 / 384 = 2 and the
    // visible width 1024 / 2 = 512.
    keeper->nativeHeight = 384;
    keeper->nativeWidth = 512;
    Screen::SetSize(1024, 768);
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(AspectKeeper::guiScale, (Vec3{2, 2, 1}));
    EXPECT_EQ(AspectKeeper::actualNativeSize, (Vec2{512, 384}));
    EXPECT_FLOAT_EQ(AspectKeeper::nativeToWorld.y, 10.0f / 384);

    World::Destroy(go);
    Engine::StepFrame();
    EXPECT_FALSE(AspectKeeper::instance);
    // Without a keeper the default native height counts again: 768 / 768 = 1, where a leftover 384
    // would still give 2.
    AspectKeeper::AdjustCameraAspect();
    EXPECT_EQ(AspectKeeper::guiScale, (Vec3{1, 1, 1}));
}

TEST_F(AspectKeeperTest, LateFrameWatchesTheScreenAndSceneLoads) {
    GameObject* go = GameObject::Create("GameManager");
    // The keeper has to survive the scene load at the end of the test, because it is the one that
    // must notice it.
    World::DontDestroyOnLoad(go);
    AspectKeeper* keeper = go->AddComponent<AspectKeeper>();
    int changes = 0;
    // The handler refers to a local while the handler list is class-wide, so it is removed by this
    // id before the test returns.
    const int id = AspectKeeper::OnGUIMatrixChanged.Add([&changes] { ++changes; });
    Engine::StepFrame();
    EXPECT_EQ(changes, 1) << "the first late step sees a size of 0 x 0 recorded";
    Engine::StepFrame();
    EXPECT_EQ(changes, 1);
    Screen::SetSize(2048, 768);
    Engine::StepFrame();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(AspectKeeper::actualNativeSize, (Vec2{2048, 768}));
    // Switching keepAspect on counts as a change by itself; the screen size is still 2048 x 768.
    keeper->keepAspect = true;
    Engine::StepFrame();
    EXPECT_EQ(changes, 3);

    // Leaving full screen with keepAspect asks for the native size in a window; the scale follows the
    // size change in a later frame.
    std::vector<Resolution> asked;
    // The hook only records the request and leaves the screen size alone, which is why changes
    // stays at 3 below. It refers to a local and therefore has to be cleared before the test ends.
    Screen::resolutionRequest = [&asked](int w, int h, bool full) { asked.push_back({w, h, full ? 1 : 0}); };
    Screen::fullScreen = true;
    Engine::StepFrame();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(changes, 3);
    Screen::fullScreen = false;
    Engine::StepFrame();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (Resolution{1024, 768, 0}));
    EXPECT_EQ(changes, 3);
    // With this flag the same step out of full screen asks for nothing, so the count of requests
    // stays at 1.
    keeper->disableLateAdjustResolution = true;
    Screen::fullScreen = true;
    Engine::StepFrame();
    Screen::fullScreen = false;
    Engine::StepFrame();
    EXPECT_EQ(asked.size(), 1u);
    Screen::resolutionRequest = nullptr;

    SceneManager::RegisterScene(0, "Empty", [] {});
    // No frame is stepped after this, so the fourth change comes from the load itself.
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    EXPECT_EQ(changes, 4);
    AspectKeeper::OnGUIMatrixChanged.Remove(id);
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
    // The rectangle's x and y are offsets from the anchored place, so negative ones move it in
    // from the right and bottom edges, here to (1938, 698).
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, {-10, -20, 100, 50}),
              (Rect{2048 - 100 - 10, 768 - 50 - 20, 100, 50}));
    // Centred on the visible 2048 x 768 units: (2048 - 100) / 2 = 974 and (768 - 50) / 2 = 359.
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, {0, 0, 100, 50}), (Rect{974, 359, 100, 50}));
    EXPECT_EQ(AspectKeeper::CalcActualAnchorRect(static_cast<ANCHOR>(9), {5, 6, 100, 50}),
              (Rect{5, 6, 100, 50}));
}

TEST_F(AspectKeeperTest, GuiPointsMapToTheWorldAndBack) {
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    GameObject* go = GameObject::Create("Main Camera");
    // WorldToGameGUI is given no camera and depends on the main camera, whereas GameGUIToWorld
    // takes its camera as an argument.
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

TEST_F(AspectKeeperTest, WorldToGuiMatrixDrawsAtTheScenePoint) {
    Screen::SetSize(2048, 1536);
    AspectKeeper::AdjustCameraAspect();
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<Camera>();
    // The world origin is the screen's centre: GUI (512, 384), pixels (1024, 768).
    const Mat4 m = AspectKeeper::WorldToGUIMatrix({0, 0, 0});
    const Vec3 p = m.MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(p.x, 1024, 1e-3f);
    EXPECT_NEAR(p.y, 768, 1e-3f);
    // The matrix includes the GUI scale, so an offset of (10, 5) units is drawn (20, 10) pixels
    // away from the point.
    const Vec3 q = m.MultiplyPoint({10, 5, 0});
    EXPECT_NEAR(q.x, 1044, 1e-3f);
    EXPECT_NEAR(q.y, 778, 1e-3f);
}

TEST_F(AspectKeeperTest, NoMainCameraGivesTheOrigin) {
    EXPECT_EQ(AspectKeeper::WorldToGameGUI({3, 4, 0}), (Vec3{}));
}

} // namespace
} // namespace bd
