/*
 * Runs trains on a fixture railroad in fixed time steps and checks how their drivers pick a state
 * and set the engine's speeds. The classic driver rolls out, runs, brakes, stops, rolls back and
 * goes out; the centred one holds the chain at the rollout marker; the moving one closes gaps and
 * calls for the next train. Tests set a starting state directly or let the fixture reach it, step
 * the railroad, then read driver, engine and fixture counters. The normal speed comes from the
 * train manager, so it has to be set before the steps that use it.
 */
#include "road/TrainDriver.h"

#include "foundation/GameManager.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Train.h"
#include "road/TrainDriverKeepCenter.h"
#include "road/TrainDriverMoving.h"
#include "road/TrainDriverZ.h"
#include "road/TrainEnvironment.h"
#include "road/Wagon.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;
using ZState = TrainDriverZ::State;
// One frame at 60 per second. One test also runs at 0.1 s, to show that its outcome holds at
// coarse steps.
constexpr float kStep = 1.0f / 60;

// The cast is unchecked, so t must have a TrainDriverZ: not a train of the centred or moving
// modes, nor one whose driver was set to null.
TrainDriverZ& Classic(Train& t) {
    return static_cast<TrainDriverZ&>(*t.GetDriver());
}

// A classic train in its normal run at `speed`.
Train& Running(TrainFixture& f, std::string_view letters, float tail, float speed) {
    // Current and target speed are set alike, so the engine has nothing to change, and the rollout
    // is marked as done along with the state. tail is where the chain's rear end starts; the head
    // lies one ball diameter per letter further on, plus any gaps.
    Train& t = f.AddTrain(letters, tail);
    t.engine.cur_speed = t.engine.to_speed = speed;
    Classic(t).state = ZState::NORMAL_MOVE;
    Classic(t).roll_out_complete = true;
    return t;
}

TEST(TrainDriver, ModesChooseTheirDrivers) {
    struct Row {
        Mode mode;
        const char* text;
    };
    for (const Row& r : {Row{Mode::KobKob, "SPAWNOUT"}, Row{Mode::SingleTrain, "SPAWNOUT"},
                         Row{Mode::KeepCenter, "KEEP_CENTER"}, Row{Mode::Moving, "ROLLOUT"},
                         Row{Mode::MovingCycled, "ROLLOUT"}}) {
        TrainRoadSetup s;
        s.mode = r.mode;
        TrainFixture f(s);
        Train& t = f.AddTrain("R", 10);
        EXPECT_EQ(t.GetDriver()->ToString(), r.text) << Railroad::ModeName(r.mode);
        // The cast holds for these two modes alone. Their rollout distance is the whole road,
        // unlike that of the hand-built single-train driver in the last test, which ends at the
        // marker.
        if (r.mode == Mode::Moving || r.mode == Mode::MovingCycled) {
            auto& moving = static_cast<TrainDriverMoving&>(*t.GetDriver());
            EXPECT_EQ(moving.need_roll_to_collapse_gaps, r.mode == Mode::MovingCycled);
            EXPECT_FALSE(moving.is_single_train_mode);
            EXPECT_FLOAT_EQ(moving.roll_out_distance, f.railroad->length);
        }
    }
}

TEST(TrainDriver, NewTrainRollsOutAtRolloutSpeed) {
    TrainRoadSetup s;
    s.rollout = 5;
    TrainFixture f(s);
    // Built straight on the railroad, so the speeds and the busy state come from construction,
    // before any step has run.
    Train t(*f.railroad);
    EXPECT_EQ(t.engine.cur_speed, TrainEnvironment::Dynamics().ROLLOUT_SPEED);
    EXPECT_EQ(t.engine.to_speed, TrainEnvironment::Dynamics().ROLLOUT_SPEED);
    EXPECT_FALSE(Classic(t).roll_out_complete);
    EXPECT_TRUE(t.GetDriver()->IsBusy());
}

TEST(TrainDriver, NormalSpeedComesFromTheTrainManager) {
    TrainFixture f;
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 2;
    // The flag asks for the reduced speed, half the normal one: 2 becomes 1. It matches the 0.75
    // out of 1.5 that a train near the hole gets below.
    EXPECT_FLOAT_EQ(TrainDriver::GetTrainSpeed(false), 2);
    EXPECT_FLOAT_EQ(TrainDriver::GetTrainSpeed(true), 1);
}

TEST(TrainDriverZ, RollsOutThenBrakesToNormalSpeed) {
    TrainRoadSetup s;
    s.rollout = 5;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    int achievements = 0;
    TrainEnvironment::achievementSink = [&](TrainEnvironment::AchieveEvent e) {
        EXPECT_EQ(e, TrainEnvironment::AchieveEvent::END_ROLLOUT);
        ++achievements;
    };
    f.AttachSpawner("RGBYV", 5);
    Train& t = *f.TrainAt(0);
    TrainDriverZ& d = Classic(t);
    // At 10 units/s the marker at 5 is passed in about half a second, so 600 frames merely bound
    // the wait. State and speed are checked before the step, so they must hold up to the frame
    // that completes the rollout.
    for (int i = 0; i < 600 && !d.roll_out_complete; ++i) {
        EXPECT_EQ(d.state, ZState::SPAWNOUT);
        EXPECT_FLOAT_EQ(t.engine.cur_speed, 10);
        f.Step(kStep);
    }
    EXPECT_TRUE(d.roll_out_complete);
    EXPECT_GT(t.GetHeadPosition(), 5);
    EXPECT_EQ(f.rolloutMarkers, 1);
    EXPECT_EQ(achievements, 1);
    // The target speed drops in the completing frame; the engine then needs a few more to brake
    // from 10 down to it.
    EXPECT_FLOAT_EQ(t.engine.to_speed, 1.5f);
    f.Run(0.5f, kStep);
    EXPECT_EQ(d.state, ZState::NORMAL_MOVE);
    EXPECT_FLOAT_EQ(t.engine.cur_speed, 1.5f);
    // The count must still be one: running on past the marker does not report it again.
    EXPECT_EQ(f.rolloutMarkers, 1);
    EXPECT_FALSE(d.IsBusy());
}

// A train stopped behind another before it reached the marker still completes its rollout
// once it passes the marker in its normal run.
TEST(TrainDriverZ, RolloutCompletesWhenTheMarkerIsPassedInAnyState) {
    TrainRoadSetup s;
    s.rollout = 20;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    Train& blocker = f.AddTrain("GG", 12);
    // Without a driver the blocker stands still at 12, short of the marker at 20, so the train
    // behind has to stop before its rollout is complete.
    blocker.SetDriver(nullptr);
    Train& t = f.AddTrain("RR", 5);
    t.engine.cur_speed = t.engine.to_speed = 10;
    f.Run(2, kStep);
    EXPECT_EQ(Classic(t).state, ZState::STOPED);
    EXPECT_FALSE(Classic(t).roll_out_complete);
    EXPECT_TRUE(t.GetDriver()->IsBusy());
    // blocker must not be used after this call. The 12 s that follow allow up to 18 units at
    // normal speed, enough to get from below 12 to beyond 20.
    f.railroad->DeleteTrain(&blocker);
    f.Run(12, kStep);
    EXPECT_EQ(Classic(t).state, ZState::NORMAL_MOVE);
    EXPECT_GT(t.GetHeadPosition(), 20);
    EXPECT_TRUE(Classic(t).roll_out_complete);
    EXPECT_FALSE(t.GetDriver()->IsBusy());
    EXPECT_EQ(f.rolloutMarkers, 1);
}

// A running train closing on the train ahead: with more than a unit left it brakes to a stop
// short of the safe zone (at small and large steps), within a unit it stops at once, and a train
// ahead near the hole is linked up with instead.
TEST(TrainDriverZ, ClosingOnTheTrainAheadBrakesStopsOrLinks) {
    enum class Outcome { Brakes, StopsAtOnce, Links };
    struct Row {
        const char* what;
        float gap;
        bool frontNearHole;
        float dt;
        Outcome outcome;
    };
    const Row rows[] = {
        {"brakes at 1/60 s", 1.2f, false, kStep, Outcome::Brakes},
        {"brakes at 0.1 s", 1.2f, false, 0.1f, Outcome::Brakes},
        {"stops at once within one unit", 0.9f, false, kStep, Outcome::StopsAtOnce},
        {"links to a train near the hole", 1.2f, true, kStep, Outcome::Links},
    };
    for (const Row& r : rows) {
        TrainFixture f;
        f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
        Train& front = f.AddTrain("GG", 30);
        front.SetDriver(nullptr);
        // Entering the near-hole state by hand spares moving the front train up to a marker.
        if (r.frontNearHole) front.OnNearHoleEnter();
        // The head must lie gap units behind the front train's tail at 30, so this tail goes a
        // further two ball diameters back.
        Train& t = Running(f, "RR", 30 - r.gap - 2 * Ball::DIAMETER(), 1.5f);
        f.Step(r.dt);
        switch (r.outcome) {
        case Outcome::Brakes:
            EXPECT_EQ(Classic(t).state, ZState::BREAKING) << r.what;
            // Braking from 1.5 units/s within 0.2 units takes about 2 × 0.2 / 1.5 = 0.27 s, so
            // three seconds are ample even at 0.1 s steps.
            f.Run(3, r.dt);
            // Stopped within the 0.2 units left before the safe zone.
            EXPECT_EQ(Classic(t).state, ZState::STOPED) << r.what;
            EXPECT_GE(t.GetFreeDistanceForward(), 1 - 1e-4f) << r.what;
            EXPECT_LE(t.GetFreeDistanceForward(), 1.2f + 1e-4f) << r.what;
            break;
        case Outcome::StopsAtOnce:
            EXPECT_EQ(Classic(t).state, ZState::STOPED) << r.what;
            EXPECT_TRUE(t.engine.IsStopped()) << r.what;
            EXPECT_NEAR(t.GetFreeDistanceForward(), 1, 1e-4f) << r.what; // the safe zone pushed it back
            break;
        case Outcome::Links:
            // The rear train survives and takes in the front one's chain, while the front train
            // dies, so front must not be used from here on. The underscore stands between the two
            // former chains.
            EXPECT_EQ(f.railroad->GetTrainsCount(), 1) << r.what;
            EXPECT_EQ(f.TrainAt(0), &t) << r.what;
            EXPECT_EQ(TrainFixture::Text(t), "RR_GG") << r.what;
            EXPECT_EQ(f.diedTrains, 1) << r.what;
            break;
        }
    }
}

TEST(TrainDriverZ, RestartsAfterARollbackWhenTheWayIsFree) {
    TrainFixture f;
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    Train& t = Running(f, "RGB", 20, 1.5f);
    // A plain rollback starts at −10 and brakes over 2 units, at 10² / (2 × 2) = 25 units/s². It
    // lasts about 0.4 s, or 24 frames, far below the limit of 600.
    t.GetDriver()->Rollback();
    EXPECT_EQ(Classic(t).state, ZState::ROLLBACK);
    EXPECT_FLOAT_EQ(t.engine.cur_speed, -10);
    int frames = 0;
    while (Classic(t).state == ZState::ROLLBACK && frames < 600) {
        f.Step(kStep);
        ++frames;
    }
    // The standstill is noticed by the safe-moving check and the run resumes in that frame.
    EXPECT_EQ(Classic(t).state, ZState::NORMAL_MOVE);
    // The way back is summed frame by frame, so it differs a little from the exact 2 units.
    EXPECT_NEAR(t.GetTailPosition(), 20 - 2, 0.2f);
    EXPECT_GT(t.engine.to_speed, 0);
}

TEST(TrainDriverZ, StoppedTrainWaitsForMoreThanTheBrakeDistancePlusOne) {
    TrainFixture f;
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    Train& front = f.AddTrain("GG", 30);
    front.SetDriver(nullptr);
    // Places the head 2.4 units behind the front train. The brake distance is 1.5 here, so the
    // free way has to exceed 2.5 before the train restarts.
    Train& t = Running(f, "RR", 30 - 2.4f - 2 * Ball::DIAMETER(), 0);
    t.engine.Stop();
    Classic(t).state = ZState::STOPED;
    f.Step(kStep);
    EXPECT_EQ(Classic(t).state, ZState::STOPED); // 2.4 free: not more than 2.5
    // The front train has no driver to move it, so its wagons are shifted by hand, all by the same
    // amount to keep the chain whole. The free way grows from 2.4 to 2.6.
    for (Wagon* w = front.GetFirstWagon(); w; w = w->Next())
        w->transform.position += 0.2f;
    f.Step(kStep);
    EXPECT_EQ(Classic(t).state, ZState::NORMAL_MOVE);
}

TEST(TrainDriverZ, SlowsDownNearTheHole) {
    TrainRoadSetup s;
    s.nearHole = 40;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    Train& t = Running(f, "RGB", 39, 1.5f);
    // The tail starts at 39 and moves up to 1.5 units in this second, so the head is sure to be
    // past the marker at 40.
    f.Run(1, kStep);
    EXPECT_TRUE(t.IsNearHole());
    ASSERT_EQ(TrainManager::instance->NearHoleTrains().size(), 1u);
    // Half the normal speed of 1.5. The target is checked first; the engine gets two more seconds
    // to brake down to it.
    EXPECT_FLOAT_EQ(t.engine.to_speed, 0.75f);
    EXPECT_EQ(t.ToString(), "Train{" + std::to_string(t.train_id) + "} NORMAL_MOVE (near hole)");
    f.Run(2, kStep);
    EXPECT_FLOAT_EQ(t.engine.cur_speed, 0.75f);
    // A gap makes it leave the registry and speed up again.
    t.ClearBall(WagonAt(t, 1)->GetBall());
    f.Step(kStep);
    f.Step(kStep);
    EXPECT_FALSE(t.IsNearHole());
    EXPECT_FLOAT_EQ(t.engine.to_speed, 1.5f);
}

TEST(TrainDriverZ, TailCollapseRollsBackByTheRunPlusTwo) {
    TrainFixture f;
    Train& t = Running(f, "GGGR", 20, 1.5f);
    MatchWagons run;
    run.left_node = WagonAt(t, 0);
    run.right_node = WagonAt(t, 2);
    // The driver is told of the match directly and no ball is removed beforehand. The run is given
    // by its rear and front wagons, both included, so 0 to 2 means three balls.
    t.GetDriver()->OnTailWagonMatched(run);
    EXPECT_EQ(Classic(t).state, ZState::ROLLBACK);
    const float distance = 3 * Ball::DIAMETER() + 2;
    // Stopping from speed v within a distance takes v² / (2 × distance). The rollback speed of −10
    // enters squared, hence the 100.
    EXPECT_NEAR(t.engine.acceleration, 100 / (2 * distance), 1e-4f);
}

TEST(TrainDriverZ, GoesOutAtGoOutSpeedWithoutPushing) {
    TrainFixture f;
    // The space leaves a gap of 1 unit between G and B. Its size after a second shows whether the
    // rear part has closed up on the front one.
    Train& t = Running(f, "RG B", 20, 1.5f);
    t.GetDriver()->GoOut();
    EXPECT_EQ(Classic(t).ToString(), "GOOUT");
    f.Run(1, kStep);
    EXPECT_EQ(Classic(t).state, ZState::GOOUT);
    EXPECT_GT(t.engine.cur_speed, 10);
    EXPECT_NEAR(t.GetMaxGapSize(), 1, 1e-4f); // the gap moves along
}

// A collapse at the tail while the lost level's chains go out rolls the train back; once the
// rollback has braked to a standstill it goes out again instead of standing for ever.
TEST(TrainDriverZ, ARollbackWhileGoingOutEndsInGoingOutAgain) {
    TrainFixture f;
    Train& t = Running(f, "RGB", 1, 1.5f);
    t.GetDriver()->GoOut();
    t.GetDriver()->Rollback();
    EXPECT_EQ(Classic(t).state, ZState::ROLLBACK);
    // The rollback comes to rest after about 0.4 s, so three seconds leave ample time for the
    // change back.
    f.Run(3, kStep);
    EXPECT_EQ(Classic(t).state, ZState::GOOUT);
    // A target above 10 tells the go-out speed from the normal 1.5, so the train has not just
    // resumed its run.
    EXPECT_GT(t.engine.to_speed, 10);
}

TEST(TrainDriverZ, UpdateNormalSpeedOnlyInTheNormalRun) {
    TrainFixture f;
    Train& t = Running(f, "RG", 20, 1.5f);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 3;
    t.GetDriver()->UpdateNormalSpeed();
    EXPECT_FLOAT_EQ(t.engine.to_speed, 3);
    // The engine gets 0.3 s for the change: from 1.5 to 3 is 1.5, which makes 5 units/s².
    EXPECT_FLOAT_EQ(t.engine.acceleration, 1.5f / 0.3f);
    Classic(t).state = ZState::BREAKING;
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1;
    t.GetDriver()->UpdateNormalSpeed();
    // While braking, the new normal speed is ignored, or it would replace the target of the
    // braking; the old 3 stays.
    EXPECT_FLOAT_EQ(t.engine.to_speed, 3);
}

// --- Centred driver ----------------------------------------------------------------------

TrainRoadSetup CentreRoad() {
    // The rollout marker at 15 is the middle of the 30-unit road and the point where this mode
    // holds the chain's centre.
    TrainRoadSetup s;
    s.mode = Mode::KeepCenter;
    s.layout = RoadLayouts::Straight(30);
    s.rollout = 15;
    s.nearHole = 25;
    return s;
}

TEST(TrainDriverKeepCenter, ChainNearItsTargetStaysAndReportsTheRollout) {
    TrainFixture f(CentreRoad());
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    const float r = Ball::RADIUS();
    // Four balls are eight radii long, so a centred chain has its tail four radii behind 15. The
    // extra 0.1 r puts it slightly too far on, by too little to make the driver move it.
    Train& t = f.AddTrain("RGBY", 15 - 4 * r + 0.1f * r);
    int achievements = 0;
    TrainEnvironment::achievementSink = [&](TrainEnvironment::AchieveEvent) { ++achievements; };
    const float tail = t.GetTailPosition();
    f.Run(0.5f, kStep);
    EXPECT_FLOAT_EQ(t.GetTailPosition(), tail);
    // A settled chain sends the event again in each frame, so 0.5 s at 60 frames per second gives
    // 30.
    EXPECT_EQ(achievements, 30);
    EXPECT_FALSE(t.GetDriver()->IsBusy());
    float rear = 0, front = 0;
    // Both results describe the same offset with opposite signs: the chain lies 0.1 r beyond its
    // target.
    static_cast<TrainDriverKeepCenter*>(t.GetDriver())->GetTailDeltas(rear, front);
    EXPECT_NEAR(rear, -0.1f * r, 1e-4f);
    EXPECT_NEAR(front, 0.1f * r, 1e-4f);
}

TEST(TrainDriverKeepCenter, ChainMovesToTheCentreFromEitherSide) {
    for (float start : {2.0f, 24.0f}) {
        TrainFixture f(CentreRoad());
        f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
        Train& t = f.AddTrain("RGBY", start);
        // The chain at 2 has yet to reach the marker and is busy. The one at 24 is already past it
        // and is not, though it still has to move back.
        EXPECT_EQ(t.GetDriver()->IsBusy(), start < 15);
        f.Run(8, kStep);
        EXPECT_NEAR(t.GetTailPosition() + 4 * Ball::RADIUS(), 15, Ball::RADIUS() / 5) << start;
    }
}

// The level speed factor widens the dead zone; at 5 and above a chain at its target would
// never move, so an inserted ball must still grow.
TEST(TrainDriverKeepCenter, InsertionGrowsAtHighSpeedFactors) {
    TrainFixture f(CentreRoad());
    BallManager::instance->levelSpeedFactor = 6;
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    const float r = Ball::RADIUS();
    Train& t = f.AddTrain("RGBY", 15 - 4 * r);
    // The new ball goes in ahead of wagon 1 and so becomes wagon 2. Its is_insertion flag drops
    // once it has finished growing.
    ASSERT_TRUE(f.Shoot(t, 1, 'V', false));
    f.Run(1, kStep);
    EXPECT_EQ(f.inserted, 1);
    EXPECT_FALSE(WagonAt(t, 2)->is_insertion);
}

TEST(TrainDriverKeepCenter, GapKeepingPushesTheRearPartOn) {
    TrainFixture f(CentreRoad());
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    const float r = Ball::RADIUS();
    // With the gap the chain is 8 r + 0.5 long, so this tail puts its middle exactly on 15.
    // Centring gives no reason to move, and the gap must close all the same.
    Train& t = f.AddTrain("RG BY", 15 - 4 * r - 0.25f, 0.5f);
    f.Run(3, kStep);
    EXPECT_FALSE(t.IsHasGaps());
}

// --- Moving driver -----------------------------------------------------------------------

TEST(TrainDriverMoving, CycledChainRollsAtHalfRolloutSpeedWhileAWideGapLasts) {
    TrainRoadSetup s;
    s.mode = Mode::MovingCycled;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    const float d = Ball::DIAMETER();
    Train& t = f.AddTrain("RG BY", 5, 1.5f * d);
    auto& driver = static_cast<TrainDriverMoving&>(*t.GetDriver());
    // The state is set by hand, so the step itself has to notice the gap of 1.5 diameters and go
    // back to ROLLOUT.
    driver.state = TrainDriverMoving::State::NORMAL_MOVE;
    t.engine.cur_speed = t.engine.to_speed = 1.5f;
    f.Step(kStep);
    EXPECT_EQ(driver.state, TrainDriverMoving::State::ROLLOUT);
    EXPECT_FLOAT_EQ(t.engine.to_speed, 5);
    // The rear part catches up; with no gap left at the rollout marker it runs normally again.
    f.Run(1, kStep);
    EXPECT_FALSE(t.IsHasGaps());
}

TEST(TrainDriverMoving, SingleTrainModeAsksForTheNextTrainNearTheHole) {
    TrainRoadSetup s;
    s.mode = Mode::Moving;
    s.layout = RoadLayouts::Straight(30);
    s.rollout = 5;
    s.nearHole = 10;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    Train& t = f.AddTrain("RG", 4);
    // Built by hand, since the road's own moving modes leave single-train mode off. With it on,
    // the rollout ends at the marker, 5, and not at the road's end.
    auto moving = std::make_unique<TrainDriverMoving>(t, false, true);
    EXPECT_FLOAT_EQ(moving->roll_out_distance, 5);
    // Taken before the move: SetDriver gets the pointer while the object stays where it is, so the
    // reference holds as long as the train keeps this driver.
    TrainDriverMoving& driver = *moving;
    t.SetDriver(std::move(moving));
    f.Run(1, kStep);
    EXPECT_EQ(driver.state, TrainDriverMoving::State::NORMAL_MOVE);
    EXPECT_EQ(f.rolloutMarkers, 1);
    f.Run(8, kStep);
    // The flag is dropped once the train has asked for its successor near the hole. The count of
    // two includes this train.
    EXPECT_FALSE(driver.is_single_train_mode);
    EXPECT_EQ(f.spawnedTrains, 2); // the road made one more
}

} // namespace
} // namespace bd
