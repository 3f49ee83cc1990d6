// The map camera: drags past its threshold, flings that decay and stop at the hard limit, the soft
// limit's glide back once idle, the shoulder buttons' zoom and the pinch of a second finger.
#include "map/world/MapController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/VideoModeSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

class MapCamera : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        savedDpi = VideoModeSupport::dpiFactor;
        // The desktop's unknown density: 90 dots against the reference 260.
        VideoModeSupport::dpiFactor = 90.0f / 260.0f;
        GameObject* go = GameObject::Create("Main Camera");
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        map = go->AddComponent<MapController>();
        map->targetCamera = camera;
        map->maxLimitRect = Rect(-20, -20, 40, 40);
        map->softLimitRect = Rect(-15, -15, 30, 30);
        map->minMaxCameraSize = Vec2{3, 7};
        // About 8 pixels on this screen.
        map->minDistToDrag = 23.1f;
        map->moveDropMaxSpeed = 0.5f;
        map->moveElasticSpeed = 1.5f;
        map->softElasticSpeed = 2;
        map->zoomElasticSpeed = 6;
        map->touchZoomFactor = 0.02f;
        map->Init();
    }
    void TearDown() override {
        VideoModeSupport::dpiFactor = savedDpi;
        Input::SetBackend(nullptr);
        World::Reset();
    }
    // One frame with the controller's step, as the map screen runs it.
    void Step() {
        Engine::StepFrame(kFrame);
        map->UpdateController();
    }
    void Press(Vec2 at) {
        input->MouseMove(at);
        input->MouseDown(at);
        Step();
    }
    void MoveTo(Vec2 at) {
        input->MouseMove(at);
        Step();
    }
    void Release(Vec2 at) {
        input->MouseUp(at);
        Step();
    }
    Vec3 Centre() const { return camera->transform().position(); }

    RecordingInputBackend* input = nullptr;
    Camera* camera = nullptr;
    MapController* map = nullptr;
    float savedDpi = 1;
};

TEST_F(MapCamera, ATapBelowTheThresholdNeverDrags) {
    const Vec3 before = Centre();
    Press({500, 400});
    for (float dx : {2.0f, 4.0f, 6.0f, 7.5f}) {
        MoveTo({500 + dx, 400});
        EXPECT_FALSE(map->isDragging()) << dx;
        EXPECT_FALSE(map->IsBusy()) << dx;
    }
    Release({507.5f, 400});
    EXPECT_FALSE(map->IsBusy());
    EXPECT_EQ(Centre(), before);
    // Past the threshold the map follows the pointer.
    Press({500, 400});
    MoveTo({510, 400});
    EXPECT_TRUE(map->isDragging());
    EXPECT_TRUE(map->IsBusy());
    MoveTo({560, 400});
    EXPECT_LT(Centre().x, before.x);
}

TEST_F(MapCamera, AFastSwipesFlingIsCappedDecaysAndStopsPerAxisAtTheHardLimit) {
    Press({500, 400});
    MoveTo({520, 400});
    ASSERT_TRUE(map->isDragging());
    // A quick swipe up and to the left: the map runs right and down.
    MoveTo({300, 300});
    Release({300, 300});
    ASSERT_TRUE(map->isElasticDrag());
    // Capped, then decayed once in the same frame.
    EXPECT_LE(map->targetPosDelta.Length(), map->moveDropMaxSpeed);
    EXPECT_GT(map->targetPosDelta.Length(), map->moveDropMaxSpeed - 2 * map->moveElasticSpeed * kFrame);
    EXPECT_GT(map->targetPosDelta.x, 0);
    EXPECT_LT(map->targetPosDelta.y, 0);
    // Each component shrinks by the decay each frame.
    const Vec3 first = map->targetPosDelta;
    Step();
    EXPECT_NEAR(map->targetPosDelta.x, first.x - map->moveElasticSpeed * kFrame, 1e-4f);
    int frames = 0;
    while (map->isElasticDrag() && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(map->isElasticDrag());
    EXPECT_LT(frames, 600);

    // Near the right edge the x of a fling stops at the limit at once, y goes on.
    map->SetFocus(Vec3{map->maxLimitRect.xMax() - map->targetRect.width / 2 - 0.2f, 0, 0});
    map->targetPosDelta = Vec3{0.5f, 0.3f, 0};
    Step();
    EXPECT_EQ(map->targetPosDelta.x, 0);
    EXPECT_GT(map->targetPosDelta.y, 0);
    EXPECT_NEAR(map->targetRect.xMax(), map->maxLimitRect.xMax(), 1e-4f);
}

TEST_F(MapCamera, ADragStartsWhereTheViewIsAfterAFocusMove) {
    Press({500, 400});
    map->SetFocus(Vec3{5, 3, 0});
    const Rect before = map->targetRect;
    MoveTo({512, 400});
    ASSERT_TRUE(map->isDragging());
    EXPECT_EQ(map->targetRect, before);
}

TEST_F(MapCamera, TheSoftLimitPullsBackOnlyOnceIdle) {
    // Dragged past the soft limit's left edge (the view's left at -17).
    map->SetFocus(Vec3{-17 + map->targetRect.width / 2, 0, 0});
    Press({500, 400});
    MoveTo({512, 400});
    ASSERT_TRUE(map->isDragging());
    const float held = map->targetRect.x;
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FLOAT_EQ(map->targetRect.x, held);
    input->MouseUp({512, 400});
    Step();
    for (int frames = 0; map->IsBusy(); ++frames) {
        ASSERT_LT(frames, 600) << "the map was still busy after its release 10 s on";
        Step();
    }
    // Then it glides back at softElasticSpeed per second.
    const float from = map->targetRect.x;
    ASSERT_LT(from, -15) << "still outside the soft limit";
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_NEAR(map->targetRect.x, std::min(from + 30 * kFrame * map->softElasticSpeed, -15.0f), 1e-3f);
}

TEST_F(MapCamera, BothShoulderButtonsZoomOut) {
    const float h = map->targetRect.height;
    input->PadAdded(0, "pad");
    input->PadButton(0, 4, true);
    input->PadButton(0, 5, true);
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_GT(map->targetHeight, h);
    EXPECT_GT(map->targetRect.height, h);
    EXPECT_TRUE(map->isZooming());
    input->PadButton(0, 4, false);
    for (int i = 0; i < 10; ++i)
        Step();
    const float wide = map->targetHeight;
    // The right one alone zooms in, down to the smallest size.
    for (int i = 0; i < 600; ++i)
        Step();
    EXPECT_LT(map->targetHeight, wide);
    EXPECT_FLOAT_EQ(map->targetHeight, 2 * map->minMaxCameraSize.x);
    input->PadButton(0, 5, false);
}

TEST_F(MapCamera, ASecondFingerTurnsTheDragIntoAFlingAndAPinch) {
    input->Touch(InputEventType::TouchDown, 1, {500, 400});
    Step();
    input->Touch(InputEventType::TouchMove, 1, {530, 400});
    Step();
    ASSERT_TRUE(map->isDragging());
    input->Touch(InputEventType::TouchMove, 1, {560, 400});
    Step();
    input->Touch(InputEventType::TouchDown, 2, {700, 400});
    Step();
    EXPECT_FALSE(map->isDragging());
    EXPECT_TRUE(map->isElasticDrag());
    EXPECT_TRUE(map->isZooming());
    // Spreading the fingers zooms in.
    const float h = map->targetHeight;
    input->Touch(InputEventType::TouchMove, 2, {760, 400});
    Step();
    EXPECT_LT(map->targetHeight, h);
    input->Touch(InputEventType::TouchUp, 1, {560, 400});
    input->Touch(InputEventType::TouchUp, 2, {760, 400});
    Step();
}

} // namespace
} // namespace bd
