/*
 * Runs two scripted level objects over a road fixture: a fire that travels from the hole back
 * along the road and burns balls, and a glow that shows the road's course. Each is moved by
 * Advance, asked with IsDone and ended with Clear. Some tests call these by hand, others let a
 * driver component do it inside the engine frame, which matters for input and for objects sharing
 * a frame. Speeds and limits come from the shared GamePrefs and are set before the object is
 * built.
 */
#include "level/LevelObject_FireFromHole.h"
#include "level/LevelObject_ShowRoad.h"

#include "content/levels/LevelFxTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "level/BaseLevel.h"
#include "road/Train.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bd {
namespace {

// Drives scripted objects inside the frame the way the classic level does: in list order, a
// finished one cleared and dropped in the same pass.
class ObjectDriver final : public Component {
    BD_TYPE(ObjectDriver, Component)
public:
    void Update() override {
        for (size_t i = 0; i < objects.size();) {
            objects[i]->Advance();
            if (objects[i]->IsDone()) {
                objects[i]->Clear();
                objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    std::vector<std::unique_ptr<LevelObject>> objects;
};

// Gives the shared instance itself, so a test's changes reach the objects built after them. It may
// be called only while an instance exists.
GamePrefs& Prefs() {
    return *GamePrefs::instance();
}

class FireFromHoleTest : public ::testing::Test {
protected:
    FireFromHoleTest() { LevelFxTemplates::Register(); }
    TrainFixture trains;
};

TEST_F(FireFromHoleTest, StartsAtTheHoleWithItsEffect) {
    LevelObject_FireFromHole fire(*trains.railroad);
    EXPECT_FLOAT_EQ(fire.road_len, trains.railroad->length);
    ASSERT_TRUE(fire.fx);
    EXPECT_EQ(fire.fx->name, "FX_Bonus_FIRE_FROM_HOLE(Clone)");
    // The hole is at the road's far end, at x 100, and the fire starts there with its distance
    // equal to the road's length.
    EXPECT_NEAR(fire.fx->transform().position().x, 100, 1e-3);
}

TEST_F(FireFromHoleTest, OnARoadWithoutTrainsIsDoneAfterOneAdvance) {
    auto* driver = GameObject::Create("Driver")->AddComponent<ObjectDriver>();
    driver->objects.push_back(std::make_unique<LevelObject_FireFromHole>(*trains.railroad));
    // Taken before the step, because the driver destroys the level object in that frame and its fx
    // field goes with it.
    Ref<GameObject> fx = static_cast<LevelObject_FireFromHole&>(*driver->objects[0]).fx;
    trains.Step(1.0f / 60);
    EXPECT_TRUE(driver->objects.empty());
    // The effect's destruction is asked for in the frame above; one more frame sees it through.
    trains.Step(1.0f / 60);
    EXPECT_FALSE(fx.alive());
}

TEST_F(FireFromHoleTest, BurnsOneFrontBallPerFrameUpToItsLimit) {
    Prefs().BONUS_PARAMS.FIREFROMHOLE_BALLS = 3;
    Prefs().BONUS_PARAMS.FIREFROMHOLE_SPEED = 600; // 10 units a frame
    Train& train = trains.AddTrain("RGBYVW", 60);
    LevelObject_FireFromHole fire(*trains.railroad);
    std::vector<std::string> seen;
    // The cap of 8 frames keeps the loop finite if the fire should never finish.
    for (int frame = 0; frame < 8 && !fire.IsDone(); ++frame) {
        trains.Step(1.0f / 60);
        fire.Advance();
        seen.push_back(TrainFixture::Text(train));
    }
    // 100 → 90 → 80 → 70 (the head is at 66): nothing burns until the fire passes the head.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen[2], "RGBYVW");
    // The fourth advance brings the fire to 60, past the head. The front ball is the last letter
    // of the text, and the dot stands in its place until a later frame removes it.
    EXPECT_EQ(seen[3], "RGBYV.");
    EXPECT_EQ(fire.destroyed_balls, 3);
    // The limit of 3 ends the fire here, long before it reaches the road's start.
    EXPECT_TRUE(fire.IsDone());
    trains.Step(1.0f / 60);
    EXPECT_EQ(TrainFixture::Text(train), "RGB");
}

TEST_F(FireFromHoleTest, EndsWhenItHasRunTheWholeRoad) {
    Prefs().BONUS_PARAMS.FIREFROMHOLE_BALLS = 100;
    Prefs().BONUS_PARAMS.FIREFROMHOLE_SPEED = 4200; // 70 units a frame
    Train& train = trains.AddTrain("RG", 29);
    LevelObject_FireFromHole fire(*trains.railroad);
    trains.Step(1.0f / 60);
    fire.Advance(); // at 30, behind the head
    EXPECT_FALSE(fire.IsDone());
    EXPECT_EQ(fire.destroyed_balls, 1);
    trains.Step(1.0f / 60);
    // The second advance goes from 30 to −40.
    fire.Advance(); // past the road's start: nothing more burns
    EXPECT_TRUE(fire.IsDone());
    EXPECT_EQ(fire.destroyed_balls, 1);
    trains.Step(1.0f / 60);
    EXPECT_EQ(TrainFixture::Text(train), "R");
}

TEST_F(FireFromHoleTest, ClearRemovesTheEffect) {
    LevelObject_FireFromHole fire(*trains.railroad);
    Ref<GameObject> fx = fire.fx;
    // Clear only asks for the removal, so a frame has to pass before the Ref is checked.
    fire.Clear();
    trains.Step(1.0f / 60);
    EXPECT_FALSE(fx.alive());
}

class ShowRoadTest : public ::testing::Test {
protected:
    // Input owns the backend; the raw pointer is kept to feed it keys and clicks, and holds until
    // the destructor replaces the backend. The last cancel frame is static and would otherwise
    // carry over from an earlier test.
    ShowRoadTest() {
        LevelFxTemplates::Register();
        Input::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        InputManager::lastCancelFrame = 0;
        Prefs().SHOW_ROAD_SPEED = 12;
    }
    ~ShowRoadTest() override {
        Input::SetBackend(nullptr);
        Input::Reset();
    }
    TrainFixture trains{TrainRoadSetup{RoadLayouts::Parallel(3)}};
    RecordingInputBackend* input = nullptr;
};

TEST_F(ShowRoadTest, RunsAlongTheRoadAtItsSpeedInFrontOfTheBalls) {
    LevelObject_ShowRoad glow(*trains.railroad);
    EXPECT_FLOAT_EQ(glow.speed, 12);
    // No engine frame runs here, so the time step is set by hand: 0.5 s at speed 12 gives a
    // distance of 6.
    GameManager::dt = 0.5f;
    glow.Advance();
    EXPECT_FLOAT_EQ(glow.cur_dist, 6);
    const Vec3 on = trains.railroad->GetPositionOnRoad(6);
    ASSERT_TRUE(glow.fx);
    EXPECT_NEAR(glow.fx->transform().position().x, on.x, 1e-4);
    // Less z is nearer to the viewer, so one ball radius puts the glow in front of the balls.
    EXPECT_NEAR(glow.fx->transform().position().z, on.z - Ball::RADIUS(), 1e-4);
    EXPECT_FALSE(glow.IsDone());
}

TEST_F(ShowRoadTest, StaysInsideThePlayZone) {
    GameObject* go = GameObject::Create("Level");
    BaseLevel* level = go->AddComponent<BaseLevel>();
    // The zone spans x 2 to 7. The first advance reaches distance 12 and is held at 7; the second
    // goes from −20 to −8 and is held at 2. Only the shown position is held, the distance runs on.
    level->playZoneRect = Rect{2, -1, 5, 2};
    LevelObject_ShowRoad glow(*trains.railroad);
    GameManager::dt = 1;
    glow.Advance();
    EXPECT_FLOAT_EQ(glow.fx->transform().position().x, 7);
    glow.cur_dist = -20;
    glow.Advance();
    EXPECT_FLOAT_EQ(glow.fx->transform().position().x, 2);
}

TEST_F(ShowRoadTest, IsDoneOncePastTheRoadsEnd) {
    LevelObject_ShowRoad glow(*trains.railroad);
    GameManager::dt = 1;
    // The first advance lands exactly on the road's end, which does not count as done yet; the
    // second goes past it.
    glow.cur_dist = trains.railroad->length - 12;
    glow.Advance();
    EXPECT_FALSE(glow.IsDone());
    glow.Advance();
    EXPECT_TRUE(glow.IsDone());
}

// Adds two roads to the fixture, which keeps owning all three. Meant to be called once per test: a
// second call would add more roads but return the same ones.
std::vector<Railroad*> ThreeRoads(TrainFixture& trains) {
    trains.AddRoad(1);
    trains.AddRoad(2);
    return {trains.railroad.get(), trains.otherRoads[0].get(), trains.otherRoads[1].get()};
}

// The first glow in the driver's order uses up the key press, so the two behind it stay, in that
// frame and in the one after the key is released.
TEST_F(ShowRoadTest, OneEscapeEndsOnlyTheFirstGlowOfTheFrame) {
    auto* driver = GameObject::Create("Driver")->AddComponent<ObjectDriver>();
    for (Railroad* road : ThreeRoads(trains))
        driver->objects.push_back(std::make_unique<LevelObject_ShowRoad>(*road));
    trains.Step(1.0f / 60);
    input->KeyDown(KeyCode::Escape);
    trains.Step(1.0f / 60);
    EXPECT_EQ(driver->objects.size(), 2u);
    input->KeyUp(KeyCode::Escape);
    trains.Step(1.0f / 60);
    EXPECT_EQ(driver->objects.size(), 2u);
}

TEST_F(ShowRoadTest, RightMouseButtonEndsEveryGlow) {
    auto* driver = GameObject::Create("Driver")->AddComponent<ObjectDriver>();
    for (Railroad* road : ThreeRoads(trains))
        driver->objects.push_back(std::make_unique<LevelObject_ShowRoad>(*road));
    trains.Step(1.0f / 60);
    // Button 1 is the right one. Unlike Escape, the click is not used up by the first glow that
    // sees it.
    input->MouseDown({10, 10}, 1);
    trains.Step(1.0f / 60);
    EXPECT_TRUE(driver->objects.empty());
}

TEST_F(ShowRoadTest, ClearLetsTheParticlesFadeOutOnTheirOwn) {
    auto glow = std::make_unique<LevelObject_ShowRoad>(*trains.railroad);
    Ref<GameObject> fx = glow->fx;
    // Collected before Clear, which detaches the emitters from the effect; afterwards they could
    // no longer be found through it.
    std::vector<Ref<ParticleSystem>> emitters;
    for (ParticleSystem* ps : fx->GetComponentsInChildren<ParticleSystem>())
        emitters.emplace_back(ps);
    ASSERT_FALSE(emitters.empty());
    // Gives the emitters time to put out particles, so that something is left to fade.
    trains.Run(0.3f, 1.0f / 60);
    glow->Clear();
    trains.Step(1.0f / 60);
    EXPECT_FALSE(fx.alive());
    bool anyParticles = false;
    for (auto& ps : emitters) {
        ASSERT_TRUE(ps.alive());
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_EQ(ps->transform().parent(), nullptr);
        // One emitter with particles left is enough, as not each of them needs to have any at this
        // moment.
        anyParticles |= ps->particleCount() > 0;
    }
    EXPECT_TRUE(anyParticles);
    // Long enough for the remaining particles to die, after which the detached emitters must have
    // removed themselves.
    trains.Run(2, 1.0f / 60);
    for (auto& ps : emitters)
        EXPECT_FALSE(ps.alive());
}

} // namespace
} // namespace bd
