/*
 * Builds a playable launcher scene for tests and clears the process-wide state it touches.
 * InputWorld comes first, with recorded input, a tagged main camera and fresh launcher statics.
 * LauncherFixture then adds the trains, a level, the launcher instance and the kill area. A step
 * runs the train fixture's frame, in which a component on the level object updates the launchers
 * in LateUpdate. The profile, the input backend and the stats pointer are global, so the
 * destructors let go of them for the next test.
 */
#include "tests/level/LauncherFixture.h"

#include "content/launchers/LauncherTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketControl.h"
#include "level/RocketManager.h"
#include "level/RocketPointer.h"
#include "level/SlideRocket.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"

#include <stdexcept>

namespace bd {

namespace {

// The level's frame end: the launchers after every update.
class DriveRockets final : public Component {
    BD_TYPE(DriveRockets, Component)
public:
    void LateUpdate() override {
        if (RocketManager::IsInstanced()) RocketManager::instance()->UpdateRockets();
    }
};

// These statics outlive a test, so they are set both when an InputWorld is built and when it goes;
// check_balls is the one that starts true.
void ResetLauncherStatics() {
    Rocket::current.reset();
    Rocket::init_wait_timer = 0;
    Rocket::skipThisFrameUserControl = false;
    Rocket::check_balls = true;
    Rocket::disable_player_fire = false;
}

} // namespace

TestLevel* TestLevel::Make(Rect playZone) {
    // A profile that is already current is kept, so a test may install its own beforehand.
    if (!Profile::current) Profile::current = std::make_shared<Profile>();
    GameObject* go = GameObject::Create("Level");
    auto* level = go->AddComponent<TestLevel>();
    level->playZoneRect = playZone;
    level->level_loaded = true;
    return level;
}

InputWorld::InputWorld(Vec2 centre) {
    Screen::SetSize(1024, 768);
    Input::Reset();
    auto backend = std::make_unique<RecordingInputBackend>();
    // Taken before the move, because the local pointer gives up the backend there.
    input = backend.get();
    Input::SetBackend(std::move(backend));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vec3{centre.x, centre.y, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;
    ResetLauncherStatics();
}

InputWorld::~InputWorld() {
    Profile::current.reset();
    Input::SetBackend(nullptr);
    Input::Reset();
    ResetLauncherStatics();
}

// Screen y counts from the bottom and window y from the top, so y is flipped: at height 768,
// screen y 700 becomes 68.
Vec2 InputWorld::WindowOf(Vec3 world) const {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return Vec2{s.x, static_cast<float>(Screen::height) - s.y};
}

LauncherFixture::LauncherFixture(const TrainRoadSetup& setup, Rect playZone, Vec2 cameraCentre)
    : world(cameraCentre), trains(setup) {
    LauncherTemplates::Register();
    level = TestLevel::Make(playZone);
    level->gameObject()->AddComponent<DriveRockets>();
    PlayStats::instance = &stats;

    GameObject* go = Resources::Instantiate(LauncherTemplates::kPlayerRocket,
                                            Vec3{playZone.center().x, playZone.yMin() + 1.7f, 0});
    if (!go) throw std::runtime_error("no launcher template");
    rocket = go->GetComponent<SlideRocket>();
    control = go->GetComponent<RocketControl>();
    pointer = go->GetComponent<RocketPointer>();
    Resources::Instantiate(LauncherTemplates::kBallKillArea, Vec3{cameraCentre.x, cameraCentre.y, 0});
    manager = RocketManager::instance();
    manager->InitSlideRockets();

    // The train manager of the train fixture hands touching balls to their trains.
}

LauncherFixture::~LauncherFixture() {
    handOver_.Reset();
    // The stats are a member and die after this body, so the global pointer must be cleared here.
    PlayStats::instance = nullptr;
}

void LauncherFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        trains.Step(dt);
}

// Waits at most 120 frames, 2 seconds at the usual step. The exact comparison means the launcher
// must have arrived, not just come close. Throwing ends the test before it fires a launcher that
// isn't ready.
void LauncherFixture::AimAt(float x, bool withPointer) {
    rocket->targetCursorPos.x = x;
    for (int i = 0; i < 120; ++i) {
        Step();
        if (rocket->cur_ball && rocket->next_ball && (!withPointer || pointer->IsPointerVisibile()) &&
            rocket->transform().position().x == x)
            return;
    }
    throw std::runtime_error("the launcher never got ready to fire");
}

// The counter is checked before a step, so with no ball in flight this returns true without
// running a frame.
bool LauncherFixture::Land(float seconds) {
    for (float t = 0; t < seconds && Ball::fly_balls_counter > 0; t += 1.0f / 60)
        Step();
    return Ball::fly_balls_counter == 0;
}

} // namespace bd
