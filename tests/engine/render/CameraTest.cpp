/*
 * Checks how an orthographic Camera converts between world, screen and viewport points, and how
 * Screen's size and the camera's viewport rect shape the result. The fixture builds one tagged
 * camera on an 800 x 600 screen, and tests move it, turn it or resize the screen. Conversions are
 * tried in both directions, so a mistake in one does not hide in the other. Screen is shared
 * static state and is reset around the tests.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class CameraFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Screen::SetSize(800, 600);
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        // Ten units back, so a point at world z = 0 has depth 10.
        go->transform().SetPosition({0, 0, -10});
        cam = go->AddComponent<Camera>();
        // This is half the height of the view: 5 shows 10 units from top to bottom.
        cam->orthographicSize = 5;
    }
    void TearDown() override { Screen::Reset(); }
    Camera* cam = nullptr;
};

// The tolerance takes up rounding from values such as 20 / 3.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

struct ConversionCase {
    const char* what;
    Vec3 camPos;
    Rect viewport;
    Vec3 world;
    // x and y are pixels from the bottom-left corner; z is the distance in front of the camera,
    // negative behind it.
    Vec3 screen;
};

TEST_F(CameraFixture, WorldToScreenTable) {
    // 800 x 600, size 5: 60 pixels per unit, the view is 13.33 x 10 units.
    const ConversionCase cases[] = {
        {"origin is the centre", {0, 0, -10}, {0, 0, 1, 1}, {0, 0, 0}, {400, 300, 10}},
        {"top-right corner", {0, 0, -10}, {0, 0, 1, 1}, {(20.0f / 3), 5, 0}, {800, 600, 10}},
        {"bottom-left corner", {0, 0, -10}, {0, 0, 1, 1}, {-(20.0f / 3), -5, 0}, {0, 0, 10}},
        {"moved camera", {2, 1, -10}, {0, 0, 1, 1}, {2, 1, 5}, {400, 300, 15}},
        {"point behind the camera", {0, 0, -10}, {0, 0, 1, 1}, {1, 0, -12}, {460, 300, -2}},
        {"right half viewport", {0, 0, -10}, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {600, 300, 10}},
        {"bottom half viewport", {0, 0, -10}, {0, 0, 1, 0.5f}, {0, 5, 0}, {400, 300, 10}},
    };
    // The viewport sets both origin and scale. The right half spans x 400 to 800, so its centre is
    // 600. The bottom half is 300 pixels high for the same 10 units, 30 per unit, so y = 5 lands
    // on 150 + 150 = 300.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cam->transform().SetPosition(c.camPos);
        cam->rect = c.viewport;
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        // The depth has to be handed back as z to reach the same world point, also when it is
        // negative.
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraFixture, ViewportConversionsTable) {
    struct Case {
        Vec3 world, viewport;
    } cases[] = {{{0, 0, 0}, {0.5f, 0.5f, 10}},
                 {{-(20.0f / 3), 5, 0}, {0, 1, 10}},
                 {{3.3333f, -2.5f, 1}, {0.75f, 0.25f, 11}}};
    for (const auto& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam->ScreenToViewportPoint(cam->ViewportToScreenPoint(c.viewport)), c.viewport);
    }
}

TEST_F(CameraFixture, AspectFollowsViewportUnlessSet) {
    EXPECT_NEAR(cam->aspect(), 800.0f / 600.0f, 1e-5f);
    cam->rect = {0, 0, 0.5f, 1};
    EXPECT_NEAR(cam->aspect(), 400.0f / 600.0f, 1e-5f);
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    // Without this the fixed value 2 would stay in force and the screen change below would have no
    // effect.
    cam->ResetAspect();
    EXPECT_NEAR(cam->aspect(), 400.0f / 600.0f, 1e-5f);
    Screen::SetSize(1000, 500);
    // Half of 1000 pixels by 500 is a square.
    EXPECT_NEAR(cam->aspect(), 1.0f, 1e-5f);
}

TEST_F(CameraFixture, RotatedCameraTurnsTheView) {
    cam->transform().SetRotation(Quat::AngleAxis(90, Vec3::Forward()));
    // The camera's right is world up, so a point above the centre lands right of it.
    ExpectNear(cam->WorldToScreenPoint({0, 1, 0}), {460, 300, 10});
    ExpectNear(cam->ScreenToWorldPoint({460, 300, 10}), {0, 1, 0});
}

// The edges are clipped, not just the corner moved: x runs from -0.5 to 0.5 and keeps 0 to 0.5,
// 400 pixels; y runs from 0.25 to 2.25 and keeps 0.25 to 1, 450 pixels.
TEST_F(CameraFixture, PixelRectClampsTheViewportToTheScreen) {
    cam->rect = {-0.5f, 0.25f, 1, 2};
    Rect p = cam->pixelRect();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 150);
    EXPECT_FLOAT_EQ(p.width, 400);
    EXPECT_FLOAT_EQ(p.height, 450);
}

// A size of 0 x 0 would divide by zero; the aspect falls back to 1 instead.
TEST_F(CameraFixture, ZeroSizedScreenGivesFiniteAnswers) {
    Screen::SetSize(0, 0);
    Vec3 w = cam->ScreenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    EXPECT_FLOAT_EQ(cam->aspect(), 1);
}

TEST_F(CameraFixture, MainIsTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), cam);
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    second->depth = -1;
    EXPECT_EQ(Camera::main(), cam);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    // The list is ordered by depth, lowest first, so the camera made later comes first.
    EXPECT_EQ(Camera::allCameras()[0], second);
    cam->SetEnabled(false);
    // The other camera is still enabled but lacks the tag, so it does not step in.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraFixture, WorldViewRectCoversWhatTheCameraSees) {
    cam->transform().SetPosition({1, 2, -10});
    Rect r = cam->WorldViewRect();
    // The rect starts at the bottom-left corner: half the width left of x = 1, and 2 - 5 = -3 for
    // y.
    EXPECT_NEAR(r.x, 1 - (20.0f / 3), 1e-3f);
    EXPECT_NEAR(r.y, -3, 1e-4f);
    EXPECT_NEAR(r.width, 13.3333f, 1e-3f);
    EXPECT_NEAR(r.height, 10, 1e-4f);
}

TEST(Screen, ResolutionRequestGoesToTheBackendOrAppliesAtOnce) {
    Screen::Reset();
    Screen::SetResolution(640, 480, true);
    EXPECT_EQ(Screen::width, 640);
    EXPECT_EQ(Screen::height, 480);
    EXPECT_TRUE(Screen::fullScreen);
    int asked = 0;
    Screen::resolutionRequest = [&](int w, int h, bool) { asked = w * h; };
    Screen::SetResolution(100, 50, false);
    EXPECT_EQ(asked, 5000);
    EXPECT_EQ(Screen::width, 640); // seen only once the backend reports it
    Screen::SetResolution(0, 50, false);
    // A width of 0 is not passed on; otherwise asked would now be 0.
    EXPECT_EQ(asked, 5000);
    Screen::Reset();
    EXPECT_EQ(Screen::width, 1024);
    EXPECT_EQ(Screen::dpi, 0);
}

} // namespace
} // namespace bd
