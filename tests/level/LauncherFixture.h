#pragma once

#include "engine/core/Math.h"
#include "level/BaseLevel.h"
#include "level/LogicEvent.h"
#include "level/PlayStats.h"
#include "tests/support/TrainFixtures.h"

#include <memory>

namespace bd {

class Camera;
class RecordingInputBackend;
class RocketControl;
class RocketManager;
class RocketPointer;
class SlideRocket;

// Recorded input, a main camera of the reference size over `centre` and an empty world besides.
class InputWorld {
public:
    explicit InputWorld(Vec2 centre = {0, 0});
    ~InputWorld();
    InputWorld(const InputWorld&) = delete;
    InputWorld& operator=(const InputWorld&) = delete;

    // The window pixel (origin top-left) over a world point, and back.
    Vec2 WindowOf(Vec3 world) const;

    RecordingInputBackend* input = nullptr;
    Camera* camera = nullptr;
};

// A level for the launcher tests: the level base with the given play zone, whose launchers stay
// shown from the start (no intro runs) and which counts as loaded. The test drives the launchers.
class TestLevel final : public BaseLevel {
    BD_TYPE(TestLevel, BaseLevel)

public:
    // Makes the level object (and a profile, which a level needs).
    static TestLevel* Make(Rect playZone);

    void OnFirstFrame() override {}
};

// A level around hand-built chains: a road with its train fixture, the level with its play zone,
// the player's launcher from its template and the launcher register. The level drives the
// launchers after the frame's updates, and a fired ball that touches a chain ball goes into that
// ball's train, as the train manager hands it over.
class LauncherFixture {
public:
    explicit LauncherFixture(const TrainRoadSetup& setup = {}, Rect playZone = {0, -6, 30, 12},
                             Vec2 cameraCentre = {12, -1});
    ~LauncherFixture();
    LauncherFixture(const LauncherFixture&) = delete;
    LauncherFixture& operator=(const LauncherFixture&) = delete;

    // Frames of `dt`: the roads, then the engine frame.
    void Step(int frames = 1, float dt = 1.0f / 60);
    // Moves the launcher to x and runs until it holds both balls and, with `pointer`, shows the
    // pointer.
    void AimAt(float x, bool withPointer = true);
    // Runs until no ball flies (at most `seconds`); false when one still flies.
    bool Land(float seconds = 2);

    InputWorld world;
    TrainFixture trains;
    PlayStats stats;
    BaseLevel* level = nullptr;
    SlideRocket* rocket = nullptr;
    RocketControl* control = nullptr;
    RocketPointer* pointer = nullptr;
    RocketManager* manager = nullptr;

private:
    EventSubscription handOver_;
};

} // namespace bd
