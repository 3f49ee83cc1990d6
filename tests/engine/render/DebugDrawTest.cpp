/*
 * Checks that debug drawings are gathered and rendered only while DebugDraw is enabled, and that
 * they land on the right pixels. Engine::StepFrame calls the component's OnDrawGizmos, which files
 * requests, and the frame ends up in a recording device where its vertices and labels can be read.
 * DebugDraw, Graphics and Screen are shared static state, so the fixture restores them after a
 * test. Vertical sync is checked through the same device.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// The order of these calls is the order in which the test reads the requests back.
class Drawer final : public Component {
    BD_TYPE(Drawer, Component)
public:
    void OnDrawGizmos() override {
        DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color{1, 0, 0, 1});
        DebugDraw::Ray({0, 0, 0}, {0, 2, 0}, Color{0, 1, 0, 1});
        DebugDraw::WireCircle({1, 1, 0}, {0, 0, 1}, 0.5f, Color::White());
        DebugDraw::WireSphere({0, 0, 0}, 1, Color::White());
        DebugDraw::Icon({0, 0, 0}, {20, 0}, "a", nullptr, {}, {6, 10}, Color::White());
    }
};

class DebugDrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto rec = std::make_unique<RecordingRenderDevice>();
        // Graphics takes ownership below, so the plain pointer is kept for the tests; it is valid
        // until the device is replaced.
        device = rec.get();
        device->Init({});
        Graphics::SetDevice(std::move(rec));
        GameObject* c = GameObject::Create("cam");
        c->tag = "MainCamera";
        c->transform().SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 1;
        GameObject::Create("drawer")->AddComponent<Drawer>();
    }
    void TearDown() override {
        DebugDraw::enabled = false;
        DebugDraw::Clear();
        Graphics::SetDevice(nullptr);
        Graphics::vSyncCount = 1;
        Screen::Reset();
    }
    RecordingRenderDevice* device = nullptr;
    Camera* cam = nullptr;
};

TEST_F(DebugDrawFixture, DrawingsAreAskedAndDrawnOnlyWhileEnabled) {
    Engine::StepFrame();
    EXPECT_TRUE(DebugDraw::Requests().empty());
    // Vertex count of a frame without debug drawings, the measure for the frames with them and
    // after them.
    const size_t plainVertices = device->lastFrame().lists[0].vertices.size();

    DebugDraw::enabled = true;
    Engine::StepFrame();
    const auto& r = DebugDraw::Requests();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].kind, DebugDrawRequest::Kind::Line);
    EXPECT_EQ(r[1].kind, DebugDrawRequest::Kind::Line);
    // A ray is filed as a line whose end is a point, here the direction added to an origin of
    // zero.
    EXPECT_EQ(r[1].to, (Vec3{0, 2, 0}));
    EXPECT_EQ(r[2].kind, DebugDrawRequest::Kind::WireCircle);
    EXPECT_EQ(r[3].kind, DebugDrawRequest::Kind::WireSphere);
    EXPECT_EQ(r[4].icon, "a");
    const DrawList& scene = device->lastFrame().lists[0];
    EXPECT_GT(scene.vertices.size(), plainVertices);
    // Being the last label shows that the debug layer is drawn after the rest of the scene.
    EXPECT_EQ(scene.labels.back(), "debug layer");

    DebugDraw::enabled = false;
    Engine::StepFrame();
    EXPECT_TRUE(DebugDraw::Requests().empty());
    EXPECT_EQ(device->lastFrame().lists[0].vertices.size(), plainVertices);
}

TEST_F(DebugDrawFixture, LinesAndIconsLandWhereTheCameraSeesThem) {
    DebugDraw::enabled = true;
    DebugDraw::Clear();
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color{1, 0, 0, 1});
    DebugDraw::Icon({0, 0, 0}, {20, 0}, "b", nullptr, {}, {6, 10}, Color::White());
    DrawList out;
    DebugDraw::Render(*cam, out, Screen::height);
    // The screen is 1024 x 768 and shows two units from top to bottom: one unit is 384 pixels.
    ASSERT_EQ(out.vertices.size(), 8u);
    EXPECT_NEAR(out.vertices[0].pos.x, 512, 0.01f);
    EXPECT_NEAR(out.vertices[1].pos.x, 512 + 384, 0.01f);
    // The line is 1.5 pixels thick, so its corners lie 0.75 to either side of the centre at 384.
    EXPECT_NEAR(out.vertices[0].pos.y, 384 + 0.75f, 0.01f);
    EXPECT_NEAR(out.vertices[4].pos.x, 532, 0.01f);
    // The icon's left edge is 20 pixels right of the centre, 532, and its 10 pixel height is
    // centred on the point: 384 - 5 = 379.
    EXPECT_NEAR(out.vertices[4].pos.y, 379, 0.01f);
}

// The device hears of changes only: nothing for the first frame, one false for two frames at 0,
// then one true.
TEST_F(DebugDrawFixture, VerticalSyncFollowsTheCountWhileRunning) {
    Engine::StepFrame();
    EXPECT_TRUE(device->vsyncChanges.empty());
    Graphics::vSyncCount = 0;
    Engine::StepFrame();
    Engine::StepFrame();
    Graphics::vSyncCount = 1;
    Engine::StepFrame();
    EXPECT_EQ(device->vsyncChanges, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace bd
