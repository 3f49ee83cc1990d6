/*
 * Checks the shapes that level components hand to the debug layer, by collecting a frame of
 * requests and comparing end points, colours and radii. The on switch and the request list are
 * static, so a scope guard turns the layer on and cleans up after each test. A changed field shows
 * only after another CollectFrame, which replaces the earlier requests.
 */
#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"
#include "foundation/VideoModeSupport.h"
#include "level/RocketControl.h"
#include "level/special/FireBall.h"
#include "level/special/VoronSpawner.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using Kind = DebugDrawRequest::Kind;

// The destructor also runs when an ASSERT leaves the test early, so neither the switch nor old
// requests reach the next test.
struct DebugLayerOn {
    DebugLayerOn() { DebugDraw::enabled = true; }
    ~DebugLayerOn() {
        DebugDraw::enabled = false;
        DebugDraw::Clear();
    }
};

TEST(RocketControl, DebugLayerShowsTheDragLineAndTheTapZone) {
    GameObject* go = GameObject::Create("control");
    go->transform().SetPosition({1, -4, 0});
    auto* control = go->AddComponent<RocketControl>();
    control->dragZoneOffset = 2;
    control->rocketZone = Rect{-1, -1, 2, 3};
    DebugDraw::CollectFrame();
    EXPECT_TRUE(DebugDraw::Requests().empty());

    DebugLayerOn on;
    DebugDraw::CollectFrame();
    const auto& r = DebugDraw::Requests();
    // One drag line and the four edges of the tap zone, drawn as a loop that ends where it began.
    ASSERT_EQ(r.size(), 5u);
    // The drag line's height comes from the offset and the dpi factor alone; the control's own y
    // of −4 plays no part.
    const float y = 2 * VideoModeSupport::dpiFactor;
    EXPECT_EQ(r[0].from, (Vec3{-10, y, 0}));
    EXPECT_EQ(r[0].to, (Vec3{10, y, 0}));
    EXPECT_EQ(r[0].color, (Color{0, 0, 1, 1}));
    // The tap zone moved to the control's position: x 0 to 2, y −5 to −2.
    EXPECT_EQ(r[1].from, (Vec3{0, -5, 0}));
    EXPECT_EQ(r[2].to, (Vec3{2, -2, 0}));
    EXPECT_EQ(r[4].to, (Vec3{0, -5, 0}));
}

TEST(FireBall, DebugLayerShowsTheBlastAndTheChargedBlast) {
    DebugLayerOn on;
    auto* shot = GameObject::Create("shot")->AddComponent<FireBall>();
    shot->maxDamageRadius = 2;
    DebugDraw::CollectFrame();
    ASSERT_EQ(DebugDraw::Requests().size(), 1u);
    EXPECT_EQ(DebugDraw::Requests()[0].kind, Kind::WireSphere);
    EXPECT_EQ(DebugDraw::Requests()[0].radius, 2.0f);
    // Adds a second sphere of radius 2 × 0.5 = 1. With the field untouched there was only the full
    // blast.
    shot->damageK1 = 0.5f;
    DebugDraw::CollectFrame();
    ASSERT_EQ(DebugDraw::Requests().size(), 2u);
    EXPECT_EQ(DebugDraw::Requests()[1].radius, 1.0f);
}

TEST(VoronSpawner, DebugLayerShowsTheTestSphere) {
    DebugLayerOn on;
    GameObject* go = GameObject::Create("crows");
    go->transform().SetPosition({3, 2, 0});
    go->AddComponent<VoronSpawner>()->testRadius = 1.5f;
    DebugDraw::CollectFrame();
    ASSERT_EQ(DebugDraw::Requests().size(), 1u);
    // A sphere request carries its centre in the from field.
    EXPECT_EQ(DebugDraw::Requests()[0].from, (Vec3{3, 2, 0}));
    EXPECT_EQ(DebugDraw::Requests()[0].radius, 1.5f);
}

} // namespace
} // namespace bd
