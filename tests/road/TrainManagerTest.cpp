/*
 * Checks the train manager from outside by playing scripted balls on small test roads, then asking
 * it about trains, balls, speeds and busy states. Tests on RolledOutLevel start from one finished
 * train of eight balls; the others build their own level because they need other roads, more
 * trains or an earlier moment. Time advances through the fixture's Step, Run and RunUntil, or
 * through a direct Update, and outcomes are read from the manager or from the fixture's named
 * events. The ball speed factor and the input backend are global, so a test that changes either
 * one puts it back at its end.
 */
#include "road/TrainManager.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Crossroad.h"
#include "road/SpawnManager.h"
#include "road/Train.h"
#include "road/TrainDriverZ.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"
#include "tests/support/LevelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;
constexpr float kStep = 1.0f / 60;

// A level on one straight road whose train "RGBYRGBY" has rolled out.
class RolledOutLevel : public ::testing::Test {
protected:
    // The wait is bounded, so a train that never rolls out fails the assertion instead of hanging.
    // A fatal failure here also keeps the test body from running, which is why the tests use train
    // without a null check.
    void SetUp() override {
        f = std::make_unique<LevelFixture>();
        f->AddScriptedSpawner(0, "RGBYRGBY");
        f->Start();
        ASSERT_TRUE(f->RunUntil([this] { return f->TrainOn(0) && f->AllRolledOut(); }, 10, kStep));
        train = f->TrainOn(0);
    }
    void TearDown() override { f.reset(); }
    TrainManager& tm() const { return f->trains(); }

    std::unique_ptr<LevelFixture> f;
    // Points into the level held by f and is valid only while that level lives.
    Train* train = nullptr;
};

// The chain's step is the level's step scaled by the global ball speed; the frame step leaves
// the level's step as it was for everything else that reads it.
TEST(TrainManager, TheChainStepScalesTheLevelStepByTheGlobalBallSpeed) {
    LevelFixture f;
    f.Start();
    TrainManager& tm = f.trains();
    struct Row {
        float factor, dt, scaled;
    };
    // The rows cover slower, faster and negative: 0.5 * 0.1 gives 0.05, 2 * 0.1 gives 0.2, and a
    // factor of -1 is held at 0, so the chain stands rather than running backwards.
    for (const Row& r : {Row{0.5f, 0.1f, 0.05f}, Row{2, 0.1f, 0.2f}, Row{-1, 0.1f, 0}}) {
        GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR = r.factor;
        GameManager::dt = r.dt;
        EXPECT_FLOAT_EQ(TrainManager::ChainStep(), r.scaled) << "factor " << r.factor;
        // Update runs with the scaled step in force; the check after it catches a scaled value
        // left behind in the global step.
        tm.Update();
        EXPECT_FLOAT_EQ(GameManager::dt, r.dt) << "factor " << r.factor;
    }
    // The preferences outlive this test, and a factor left at -1 would stop the chains of the
    // tests that follow.
    GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR = 1;
}

// Plays the same level twice, with factor 1 and then 0.5, and compares how far the head gets in
// one second. Each pass has its own level, so the second starts from the same place as the first.
TEST(TrainManager, TrainsMoveWithTheScaledStep) {
    float travelled[2] = {};
    for (int i = 0; i < 2; ++i) {
        LevelFixture f;
        f.AddScriptedSpawner(0, "RGB");
        f.Start();
        ASSERT_TRUE(f.RunUntil([&] { return f.TrainOn(0) && f.AllRolledOut(); }, 10, kStep));
        // The extra second lets the train settle after rolling out; without it, a change of speed
        // could fall into the measured second and spoil the ratio.
        f.Run(1, kStep); // at normal speed
        GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR = i == 0 ? 1.0f : 0.5f;
        const float before = f.TrainOn(0)->GetHeadPosition();
        f.Run(1, kStep);
        travelled[i] = f.TrainOn(0)->GetHeadPosition() - before;
        GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR = 1;
    }
    // At factor 1 the head covers about 1.5 units in the second, so the second pass must show
    // about 0.75.
    EXPECT_NEAR(travelled[0], 1.5f, 0.01f);
    EXPECT_NEAR(travelled[1], travelled[0] * 0.5f, 0.01f);
}

// Two parallel roads carry equal trains, so both reach the end in the same frame. The manager has
// one slot for the train that got there, and the later road overwrites the earlier one before the
// event is raised.
TEST(TrainManager, OnlyTheLastTrainToReachTheHoleInAFrameIsReported) {
    LevelSetup setup;
    setup.layout = RoadLayouts::Parallel(2);
    setup.modes = {Mode::Moving, Mode::Moving};
    LevelFixture f(setup);
    f.AddScriptedSpawner(0, "RGBY");
    f.AddScriptedSpawner(1, "RGBY");
    f.Start();
    ASSERT_TRUE(f.RunUntil([&] { return f.Count("reach-end") > 0; }, 30, kStep));
    // Both trains lost a ball in this frame; the one updated last, on road 1, is reported.
    EXPECT_EQ(f.Count("reach-end"), 1);
    EXPECT_EQ(f.events.back(), "reach-end:1");
    // The slot is empty again after the report; a pointer left in it could be reported a second
    // time in a later frame.
    EXPECT_EQ(f.trains().reached_hole_train, nullptr);
}

// Two KobKob roads make the game classic, and a single road of another mode beside a KobKob road
// is enough to turn that off. The rocket ball filter flag must come out as the opposite of the
// classic flag in each row.
TEST(TrainManager, RoadModesDecideTheClassicMode) {
    struct Row {
        std::vector<Mode> modes;
        bool classic;
    };
    for (const Row& r :
         {Row{{Mode::KobKob, Mode::KobKob}, true}, Row{{Mode::KobKob, Mode::KeepCenter}, false},
          Row{{Mode::KobKob, Mode::SingleTrain}, false}}) {
        LevelSetup setup;
        setup.layout = RoadLayouts::Parallel(2);
        setup.modes = r.modes;
        LevelFixture f(setup);
        f.Start();
        EXPECT_EQ(f.trains().classic_kobkob_mode, r.classic);
        EXPECT_EQ(f.trains().disable_rocket_balls_filter, !r.classic);
    }
}

// Four roads meet at one node. The manager owns a single crossroad for it, and each road's own
// entry points to that same object; the address comparison would fail if a road had been given its
// own copy.
TEST(TrainManager, OneCrossroadPerCrossingNodeSharedByItsRoads) {
    LevelSetup setup;
    setup.layout = RoadLayouts::Crossing();
    LevelFixture f(setup);
    f.Start();
    TrainManager& tm = f.trains();
    ASSERT_EQ(tm.roads.size(), 4u);
    ASSERT_EQ(tm.cross_roads.size(), 1u);
    for (const auto& road : tm.roads) {
        ASSERT_EQ(road->road_crosses.size(), 1u);
        EXPECT_EQ(road->road_crosses[0].cross, tm.cross_roads[0].get());
    }
}

TEST_F(RolledOutLevel, LooksUpTrainsWagonsAndBalls) {
    // The list runs from the rear of the train to its front, so a higher index lies further along
    // the road. Here index 0 to 7 reads R G B Y R G B Y.
    const std::vector<Ball*> balls = train->GetWagonBalls();
    ASSERT_EQ(balls.size(), 8u);
    EXPECT_EQ(tm().GetTrainsCount(), 1);
    EXPECT_EQ(tm().FindTrain(train->train_id), train);
    EXPECT_EQ(tm().FindTrain(99), nullptr);
    EXPECT_EQ(tm().FindRoad(train->train_id), tm().roads[0].get());
    EXPECT_EQ(tm().FindWagonNode(balls[2])->GetBall(), balls[2]);
    // Neither value is a possible answer, so the checks below pass only if the lookup really
    // writes both.
    int id = -5, index = -5;
    EXPECT_TRUE(tm().FindTrainAndIndex(balls[5], id, index));
    EXPECT_EQ(id, train->train_id);
    EXPECT_EQ(index, 5);
    EXPECT_FALSE(tm().FindTrainAndIndex(BallWorld::MakeBall('R'), id, index));
    EXPECT_EQ(tm().FindBall(train->train_id, 7), balls[7]);
    EXPECT_EQ(tm().FindBall(train->train_id, 8), nullptr);
    EXPECT_EQ(tm().FindBall(train->train_id, -1), nullptr);
    EXPECT_EQ(tm().FindNearToHole(), train);

    const std::vector<Wagon*> reds = tm().GetTrainTypedWagons(train->train_id, BALL_TYPE::COLOR3_RED);
    ASSERT_EQ(reds.size(), 2u);
    EXPECT_EQ(reds[0]->GetBall(), balls[0]);
    EXPECT_EQ(reds[1]->GetBall(), balls[4]);
    // No train has the id -1, yet both yellows are found, so that id does not limit the search to
    // one train. An unknown id such as 99 gives an empty list.
    EXPECT_EQ(tm().GetTrainTypedWagons(-1, BALL_TYPE::COLOR4_YELLOW).size(), 2u);
    EXPECT_TRUE(tm().GetTrainTypedWagons(99, BALL_TYPE::COLOR3_RED).empty());

    std::vector<Ball*> ahead;
    // The flag true walks towards the front: from index 2 the three balls asked for are those at
    // 3, 4 and 5.
    tm().GetNeighborBalls(balls[2], 3, ahead, true, 0);
    EXPECT_EQ(ahead, (std::vector<Ball*>{balls[3], balls[4], balls[5]}));

    // The road's colours come from its spawner's parameters: R G B Y.
    EXPECT_EQ(tm().GetBallsMaskFromSpawners(), 0b1111);
}

// The first argument picks the side: true gives the point one radius behind the ball's centre,
// false the point one radius ahead. A ball outside the trains and a null ball both give false
// instead of a position.
TEST_F(RolledOutLevel, MarksTheRoadBesideABall) {
    Ball* ball = train->GetWagonBalls()[3];
    Vec3 behind, ahead;
    Quat turn;
    ASSERT_TRUE(TrainManager::GetNearBallPos(true, ball, behind, turn));
    ASSERT_TRUE(TrainManager::GetNearBallPos(false, ball, ahead, turn));
    // The straight road runs along +x.
    EXPECT_NEAR(behind.x, ball->path_distance - Ball::RADIUS(), 1e-3f);
    EXPECT_NEAR(ahead.x, ball->path_distance + Ball::RADIUS(), 1e-3f);
    EXPECT_FALSE(TrainManager::GetNearBallPos(true, BallWorld::MakeBall('R'), behind, turn));
    EXPECT_FALSE(TrainManager::GetNearBallPos(true, nullptr, behind, turn));
}

TEST_F(RolledOutLevel, FiredBallGoesIntoTheTouchedBallsTrain) {
    Ball* hit = train->GetWagonBalls()[2];
    Ball* ball = BallWorld::MakeBall('G');
    ball->force_side = Ball::FORCE_INSERT_SIDE::BACK;
    bool matched = false;
    EXPECT_TRUE(LogicEvents::RaiseBallTryInsert(ball, hit, 0, matched));
    EXPECT_TRUE(matched);
    EXPECT_EQ(ball->parent_id, train->train_id);
    EXPECT_FALSE(tm().IsAllTrainsStay());
    EXPECT_FALSE(tm().IsAllTrainsDontBusy(false));
    // A ball of no train takes nothing in.
    EXPECT_FALSE(
        LogicEvents::RaiseBallTryInsert(BallWorld::MakeBall('G'), BallWorld::MakeBall('R'), 0, matched));
    // Going in takes several frames, and the trains count as busy until it is over. The test
    // therefore waits for the event, at most two seconds, and runs one more frame before it asks
    // whether things are quiet.
    ASSERT_TRUE(f->RunUntil([&] { return f->Count("inserted") > 0; }, 2, kStep));
    f->Step(kStep);
    EXPECT_TRUE(tm().IsTrainCollapsionDone());
    EXPECT_FALSE(tm().IsTrainsHasGaps());
    EXPECT_TRUE(tm().IsAllTrainsDontBusy(false));
    // The train still rolls.
    EXPECT_FALSE(tm().IsAllTrainsDontBusy(true));
}

// Taking out index 3 leaves B and R facing each other across the gap. Their colours differ, so the
// gap is reported but nothing will draw it closed.
TEST_F(RolledOutLevel, ExcludedBallLeavesAGap) {
    Ball* ball = train->GetWagonBalls()[3];
    tm().ExcludeBallFromTrain(ball);
    f->Step(kStep);
    EXPECT_EQ(f->Text(), "RGB_RGBY");
    EXPECT_TRUE(tm().IsTrainsHasGaps());
    EXPECT_FALSE(tm().IsCanMatchCollapse());
}

TEST_F(RolledOutLevel, AGapWithMatchingEndsKeepsTheTrainsBusy) {
    // R G B Y R G B Y without G B Y: the two reds face each other across the gap.
    const std::vector<Ball*> balls = train->GetWagonBalls();
    // The list was taken before the first removal, so 1, 2 and 3 still name G, B and Y while the
    // train itself gets shorter.
    for (int i : {1, 2, 3})
        tm().ExcludeBallFromTrain(balls[static_cast<size_t>(i)]);
    f->Step(kStep);
    EXPECT_TRUE(tm().IsCanMatchCollapse());
    EXPECT_FALSE(tm().IsTrainCollapsionDone());
    EXPECT_FALSE(tm().IsAllTrainsDontBusy(false));
}

// The slowdown must reach both the manager's normal speed and the target speed of the train's
// engine, and both must come back when the timer ends. The base speed is read first, as it is the
// measure for all later checks.
TEST_F(RolledOutLevel, SlowdownHalvesTheNormalSpeedForItsTime) {
    const float base = tm().BASE_TRAIN_SPEED;
    tm().SetState_Slowdown();
    EXPECT_EQ(tm().state, TrainManager::State::BONUS_SLOWDOWN);
    EXPECT_FLOAT_EQ(tm().CURRENT_TRAIN_NORMAL_SPEED, 0.5f * base);
    EXPECT_FLOAT_EQ(tm().bonus_timer, 3);
    EXPECT_FLOAT_EQ(train->engine.to_speed, 0.5f * base);
    f->Run(2.9f, kStep);
    EXPECT_EQ(tm().state, TrainManager::State::BONUS_SLOWDOWN);
    // This brings the total to 3.1 seconds, just past the timer of 3; the run before it stopped at
    // 2.9, just short of it.
    f->Run(0.2f, kStep);
    EXPECT_EQ(tm().state, TrainManager::State::IDLE);
    EXPECT_FLOAT_EQ(tm().CURRENT_TRAIN_NORMAL_SPEED, base);
    EXPECT_FLOAT_EQ(train->engine.to_speed, base);
}

// Update must throw on a state it has no case for, with the number in the message, rather than
// pass over it in silence.
TEST_F(RolledOutLevel, AnUndefinedStateStopsTheFrameStep) {
    tm().state = static_cast<TrainManager::State>(7);
    try {
        tm().Update();
        ADD_FAILURE() << "an undefined state ran";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "State not handled: 7");
    }
    // Puts a known state back before the fixture takes the level down.
    tm().SetState(TrainManager::State::IDLE);
}

TEST_F(RolledOutLevel, ALostLevelSendsTheTrainsOut) {
    tm().OnLevelLoose();
    // The cast gives null for any other kind of driver, so the assertion below has to come before
    // the state is read.
    const auto* driver = dynamic_cast<const TrainDriverZ*>(train->GetDriver());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->state, TrainDriverZ::State::GOOUT);
    EXPECT_TRUE(f->ballManager->GetSpawnManager()->IsEmpty());
}

// Two trains on one road become one when the level is lost. The rear train's balls come first in
// the text and the gap between the parts stays, so linking joins the wagons without moving them
// together.
TEST(TrainManager, LossLinksTheTrainsOfARoad) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(0, "YVY", 1);
    f.Start();
    ASSERT_TRUE(f.RunUntil([&] { return f.trains().GetTrainsCount() == 2; }, 10, kStep));
    f.ballManager->OnLevelLoose();
    EXPECT_EQ(f.trains().roads[0]->GetTrainsCount(), 1);
    EXPECT_EQ(f.Text(), "YVY_RGB");
}

// One frame is enough to give the road its spawner and the train its first wagons. After the stop,
// both the running spawner and the waiting one are gone, and three more seconds add no spawn event
// and no wagon.
TEST(TrainManager, StopSpawningDropsEverySpawner) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGBYRGBY");
    f.AddScriptedSpawner(0, "RGB", 1);
    f.Start();
    f.Step(kStep);
    ASSERT_NE(f.trains().roads[0]->GetSpawner(), nullptr);
    f.trains().StopSpawning();
    EXPECT_EQ(f.trains().roads[0]->GetSpawner(), nullptr);
    EXPECT_TRUE(f.ballManager->GetSpawnManager()->IsEmpty());
    f.Run(3, kStep);
    EXPECT_EQ(f.Count("spawn"), 1);
    EXPECT_EQ(f.TrainOn(0)->GetWagonsCount(), WagonSpawner::kFirstWagons);
}

// A click on a ball does nothing by itself. With left control held it collapses the clicked ball
// only, and with left shift held the whole train, whichever ball was clicked.
TEST(TrainManager, DebugClickCollapsesTheTrainOrTheBall) {
    auto backend = std::make_unique<RecordingInputBackend>();
    // Ownership moves to Input on the next line, so this plain pointer is what lets the test press
    // keys afterwards. It must not be used once the backend is replaced at the end.
    RecordingInputBackend* input = backend.get();
    Input::SetBackend(std::move(backend));
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGBY");
    f.Start();
    f.Run(1, kStep);
    Train* train = f.TrainOn(0);
    LogicEvents::OnBallClick.Raise(train->GetWagonBalls()[1]); // no key held: nothing
    EXPECT_EQ(f.Count("collapse-end"), 0);

    input->KeyDown(KeyCode::LeftControl);
    // A frame runs between the key press and the click, so that the click meets a key that is
    // already down.
    f.Step(kStep);
    LogicEvents::OnBallClick.Raise(train->GetWagonBalls()[1]);
    EXPECT_GE(f.Find("collapse-end:G:final"), 0);
    EXPECT_EQ(f.Count("collapse-end"), 1);
    input->KeyUp(KeyCode::LeftControl);
    input->KeyDown(KeyCode::LeftShift);
    f.Step(kStep);
    // Only R, B and Y are left after the first collapse, and clicking the red at the rear takes
    // all three.
    LogicEvents::OnBallClick.Raise(train->GetWagonBalls()[0]);
    EXPECT_GE(f.Find("collapse-end:RBY:final"), 0);
    Input::SetBackend(nullptr);
}

// Trains register with the manager without going through a road, so counting and finding them work
// while the list of roads is empty.
TEST(TrainManager, AManagerWithoutRoadsStillKnowsItsTrains) {
    TrainFixture f;
    Train& train = f.AddTrain("RGB", 10);
    EXPECT_EQ(f.manager.GetTrainsCount(), 1);
    EXPECT_EQ(f.manager.FindTrain(train.train_id), &train);
    EXPECT_TRUE(f.manager.roads.empty());
    f.manager.Update(); // no roads, no spawning: nothing to do
}

} // namespace
} // namespace bd
