/*
 * Checks one road as the keeper of its trains: the distances it measures, the free way it reports
 * to a train, the crossroads its trains hold, and how trains are joined, removed and spawned in
 * each road mode. TrainFixture builds the road from a TrainRoadSetup, places trains by the
 * position of their tail and counts the trains spawned and died. Tests then either call the road
 * directly or step frames so that the drivers act. Crossroads appear in road_crosses only after
 * LinkCrossroads, which has to follow the last AddRoad.
 */
#include "road/Railroad.h"

#include "engine/log/Log.h"
#include "road/Ball.h"
#include "road/Crossroad.h"
#include "road/GraphPath.h"
#include "road/Train.h"
#include "road/TrainDriver.h"
#include "road/TrainDriverZ.h"
#include "road/TrainEnvironment.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;

TEST(Railroad, MeasuresItsRouteAndMarkers) {
    TrainRoadSetup setup;
    setup.rollout = 5;
    setup.nearHole = 80;
    TrainFixture f(setup);
    // The length and the hole marker are measured along the spline and need a tolerance; the
    // rollout distance comes straight from the setup. Without a centred mode the centre is the
    // rollout point.
    EXPECT_NEAR(f.railroad->length, 100, 0.01f);
    EXPECT_FLOAT_EQ(f.railroad->rollout_distance, 5);
    EXPECT_NEAR(f.railroad->nearhole_distance, 80, 0.01f);
    EXPECT_FLOAT_EQ(f.railroad->center(), 5);
}

TEST(Railroad, KeepCenterAimsBetweenExtendedMarkers) {
    TrainRoadSetup setup;
    setup.mode = Mode::KeepCenter;
    setup.rollout = 5;
    setup.nearHole = 25;
    setup.extendedMarkers = true;
    TrainFixture f(setup);
    // Halfway between rollout and hole marker: (5 + 25) / 2 = 15. The classic road below has the
    // same markers but stays at its rollout point, 5.
    EXPECT_NEAR(f.railroad->center(), 15, 0.01f);
    setup.mode = Mode::KobKob;
    TrainFixture classic(setup);
    EXPECT_FLOAT_EQ(classic.railroad->center(), 5);
}

TEST(Railroad, EmptyRoadIsFreeBothWays) {
    TrainFixture f;
    // With nothing in the way the limits are 1000 ahead and -1000 behind, not the ends of the
    // road, which is 100 long: from 30 that is 970 and 1030.
    EXPECT_FLOAT_EQ(f.railroad->GetForwardFreeDistance(30, nullptr), 1000 - 30);
    EXPECT_FLOAT_EQ(f.railroad->GetBackwardFreeDistance(30, nullptr), 30 + 1000);
}

TEST(Railroad, FreeDistancesStopAtOtherTrains) {
    TrainFixture f;
    Train& front = f.AddTrain("RRRR", 50);
    Train& rear = f.AddTrain("GG", 20);
    const float d = Ball::DIAMETER();
    Train* obstacle = nullptr;
    // Ahead up to the next train's tail, noting it.
    EXPECT_NEAR(f.railroad->GetForwardFreeDistance(rear.GetHeadPosition(), &rear, &obstacle),
                50 - (20 + 2 * d), 1e-4f);
    EXPECT_EQ(obstacle, &front);
    // Behind, keeping one unit behind the other train's head.
    EXPECT_NEAR(f.railroad->GetBackwardFreeDistance(front.GetTailPosition(), &front), 50 - (20 + 2 * d + 1),
                1e-4f);
    // Trains ask through their own methods and must get the same numbers. The two directions
    // differ by the one unit that is kept only when looking back.
    EXPECT_NEAR(rear.GetFreeDistanceForward(), 50 - (20 + 2 * d), 1e-4f);
    EXPECT_NEAR(front.GetFreeDistanceBackward(), 50 - (20 + 2 * d + 1), 1e-4f);
}

// Two roads of the X crossing share the crossroad at (0, 0), about 70.7 along each.
class RailroadCrossing : public ::testing::Test {
protected:
    // `other` needs a finished fixture, so `f` must stay declared before it. The crossroads are
    // linked last, when both roads exist.
    RailroadCrossing() : f(CrossingRoad()), other(f.AddRoad(3)) { f.LinkCrossroads(); }
    static TrainRoadSetup CrossingRoad() {
        TrainRoadSetup s;
        s.layout = RoadLayouts::Crossing();
        s.route = 0; // Road1 → Road3
        return s;
    }
    TrainFixture f;
    Railroad& other; // Road2 → Road4
};

TEST_F(RailroadCrossing, BothRoadsListTheSharedCrossroad) {
    ASSERT_EQ(f.railroad->road_crosses.size(), 1u);
    ASSERT_EQ(other.road_crosses.size(), 1u);
    // Both roads point to the same Crossroad object; that is how a train on one road can block the
    // other.
    EXPECT_EQ(f.railroad->road_crosses[0].cross, other.road_crosses[0].cross);
    EXPECT_NEAR(f.railroad->road_crosses[0].position, 70.71f, 0.05f);
    f.railroad->Add(f.railroad->road_crosses[0].cross); // listed once
    EXPECT_EQ(f.railroad->road_crosses.size(), 1u);
}

TEST_F(RailroadCrossing, TrainHoldsTheCrossroadWithinItsSafeZone) {
    const float cross = f.railroad->road_crosses[0].position;
    Crossroad& c = *f.railroad->road_crosses[0].cross;
    // The train is placed by its tail, four diameters behind a head that is exactly 1 short of the
    // cross.
    const float d = Ball::DIAMETER();
    // The head exactly 1 short of the cross already holds it.
    Train& t = f.AddTrain("RRRR", cross - 1 - 4 * d);
    f.railroad->UpdateCrossroads(t);
    EXPECT_EQ(c.train(), &t);
    // A crossroad held by the asking train is no limit for it.
    EXPECT_FLOAT_EQ(t.GetFreeDistanceForward(), 1000 - t.GetHeadPosition());
    // Until the tail has passed it by more than 1.
    for (Wagon* w = t.GetFirstWagon(); w; w = w->Next())
        w->transform.position += 1 + 4 * d + 1;
    // The shift has put the tail exactly 1 past the cross, which still counts as inside; the 0.01
    // added next is what frees it.
    f.railroad->UpdateCrossroads(t);
    EXPECT_EQ(c.train(), &t);
    for (Wagon* w = t.GetFirstWagon(); w; w = w->Next())
        w->transform.position += 0.01f;
    f.railroad->UpdateCrossroads(t);
    EXPECT_FALSE(c.IsBusy());
}

TEST_F(RailroadCrossing, HeldCrossroadLimitsTheOtherRoad) {
    const float cross = f.railroad->road_crosses[0].position;
    // The tail is 0.5 short of the cross and the head beyond it, so the holder stands right on the
    // crossing.
    Train& holder = f.AddTrain("RR", cross - 0.5f);
    f.railroad->UpdateCrossroads(holder);
    Train& waiting = f.AddTrain("GG", 40, 1, &other);
    Train* obstacle = nullptr;
    EXPECT_NEAR(waiting.GetFreeDistanceForward(&obstacle), cross - waiting.GetHeadPosition(), 0.05f);
    EXPECT_EQ(obstacle, nullptr); // a crossroad, not a train
    // A train on the other road stops before the crossing while the holder stands on it.
    holder.SetDriver(nullptr);
    // The normal speed and the engine's speeds are both set so that the train rolls from the first
    // frame. 30 s at 1.5 would carry it 45 units, well over the 31 or less to the cross, so it is
    // the crossroad that stops it.
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    waiting.engine.cur_speed = waiting.engine.to_speed = 1.5f;
    f.Run(30, 1.0f / 60);
    EXPECT_GT(waiting.GetHeadPosition(), cross - 1.5f);
    EXPECT_LT(waiting.GetHeadPosition(), cross - 1 + 0.01f);
}

TEST(Railroad, LinkAllTrainsLeavesOneTrainInRoadOrder) {
    TrainFixture f;
    f.AddTrain("YY", 60);
    f.AddTrain("GG", 40);
    f.AddTrain("RR", 20);
    // Trains are listed from the rear, whatever the order they were added in. In the joined train
    // below "_" marks a gap: linking moves no ball.
    ASSERT_EQ(f.Text(), "RR | GG | YY");
    f.railroad->LinkAllTrains();
    ASSERT_EQ(f.railroad->GetTrainsCount(), 1);
    Train& t = *f.TrainAt(0);
    EXPECT_EQ(TrainFixture::Text(t), "RR_GG_YY");
    // Balls remember their train by id, so those taken over must carry the id of the one that
    // remains.
    for (const Ball* b : t.GetWagonBalls())
        EXPECT_EQ(b->parent_id, t.train_id);
    EXPECT_EQ(f.diedTrains, 2);
}

// A never-ending spawner keeps empty trains; linking must still end with one train.
TEST(Railroad, LinkAllTrainsEndsOnANeverEndingRoad) {
    TrainRoadSetup s;
    s.mode = Mode::Moving;
    TrainFixture f(s);
    f.AddTrain("YY", 60);
    f.AddTrain("GG", 40);
    f.AttachSpawner("RB", 2);
    // Two trains were added by hand; the third was started by the spawner.
    ASSERT_EQ(f.railroad->GetTrainsCount(), 3);
    f.railroad->LinkAllTrains();
    ASSERT_EQ(f.railroad->GetTrainsCount(), 1);
    EXPECT_EQ(TrainFixture::Text(*f.TrainAt(0)), "BR_GG_YY");
}

TEST(Railroad, LinkingNonNeighboursIsAnError) {
    TrainFixture f;
    Train& a = f.AddTrain("YY", 60);
    f.AddTrain("GG", 40);
    Train& c = f.AddTrain("RR", 20);
    try {
        // GG stands between them, and joining around it would break the road order. The message is
        // built from both trains, so a null one must leave its place empty rather than be read.
        f.railroad->LinkTrains(&c, &a);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Link trains error, invalid trains: " + c.ToString() + " and " + a.ToString());
    }
    try {
        f.railroad->LinkTrains(&c, nullptr);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Link trains error, invalid trains: " + c.ToString() + " and ");
    }
}

TEST(Railroad, LinkedTrainHandsOverItsCrossroads) {
    TrainRoadSetup s;
    s.layout = RoadLayouts::Crossing();
    TrainFixture f(s);
    f.AddRoad(3);
    f.LinkCrossroads();
    const float cross = f.railroad->road_crosses[0].position;
    Train& front = f.AddTrain("YY", cross - 0.5f);
    Train& rear = f.AddTrain("RR", cross - 10);
    f.railroad->UpdateCrossroads(front);
    f.railroad->LinkTrains(&rear, &front);
    // The rear train takes the wagons and must take the crossroad with them, or it would stay held
    // by a train that is now empty.
    EXPECT_EQ(f.railroad->road_crosses[0].cross->train(), &rear);
    EXPECT_TRUE(front.IsEmpty());
}

TEST(Railroad, SpawnerIsRefusedWhenOneIsAttachedOrItIsEmpty) {
    TrainFixture f;
    f.AttachSpawner("RGB", 3);
    try {
        f.AttachSpawner("RGB", 3);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Spawner allready exixs in road");
    }
    // A second road is needed, as the first would refuse any spawner because it already has one.
    TrainFixture g;
    ScriptedSpawnParams none("");
    try {
        g.railroad->AddSpawner(std::make_unique<WagonSpawner>(&none, 3));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Spawner empty");
    }
}

TEST(Railroad, AttachingASpawnerStartsATrainAndTakesItsColours) {
    TrainFixture f;
    f.AttachSpawner("RRGY", 4);
    EXPECT_EQ(f.spawnedTrains, 1);
    EXPECT_EQ(f.railroad->GetTrainsCount(), 1);
    // One bit for each colour present: 4 + 2 + 8 = 14. The second R adds nothing.
    EXPECT_EQ(f.railroad->GetBallsMask(), (1 << 2) | (1 << 1) | (1 << 3));
    EXPECT_EQ(TrainFixture::Text(*f.TrainAt(0)), "YGRR"); // spawned from the rear
}

TEST(Railroad, KeepCenterRecalculatesItsCountForTheRoadsScale) {
    TrainRoadSetup s;
    s.mode = Mode::KeepCenter;
    TrainFixture f(s);
    // The road counts as stretched 1.5 times, so the 20 balls asked for become 20 × 1.5 = 30 and
    // cover the same share of it.
    f.route->beforeScaleLength = f.route->length / 1.5f;
    f.AttachSpawner("RGBYRGBYRGBYRGBYRGBY", 20);
    EXPECT_EQ(f.railroad->GetSpawner()->to_spawn, 30);
    EXPECT_TRUE(f.railroad->GetSpawner()->never_end_spawn);
    EXPECT_TRUE(f.railroad->GetSpawner()->keep_count_spawned);
}

TEST(Railroad, ModesSetTheirSpawners) {
    struct Row {
        Mode mode;
        bool neverEnd, keepCount, single;
    };
    // No more than one flag is set per mode. Moving and MovingCycled spawn alike, and only
    // IsCycledMode tells them apart.
    for (const Row& r :
         {Row{Mode::KobKob, false, false, false}, Row{Mode::Moving, true, false, false},
          Row{Mode::MovingCycled, true, false, false}, Row{Mode::SingleTrain, false, false, true}}) {
        TrainRoadSetup s;
        s.mode = r.mode;
        TrainFixture f(s);
        f.AttachSpawner("RGB", 3);
        const WagonSpawner& sp = *f.railroad->GetSpawner();
        EXPECT_EQ(sp.never_end_spawn, r.neverEnd) << Railroad::ModeName(r.mode);
        EXPECT_EQ(sp.keep_count_spawned, r.keepCount) << Railroad::ModeName(r.mode);
        EXPECT_EQ(sp.single_train_mode, r.single) << Railroad::ModeName(r.mode);
        EXPECT_EQ(f.railroad->IsCycledMode(), r.mode == Mode::MovingCycled);
    }
}

TEST(Railroad, UnknownModeLogsAndDrivesClassically) {
    LogCapture log;
    TrainRoadSetup s;
    // 7 is no value of the enum. Such a road must log the mode and still work, with a classic
    // driver and a spawner that ends.
    s.mode = static_cast<Mode>(7);
    TrainFixture f(s);
    EXPECT_FALSE(f.railroad->IsCycledMode());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not supported mode 7"));
    Train& t = f.AddTrain("RG", 10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unsuported Road mode: 7"));
    EXPECT_NE(dynamic_cast<TrainDriverZ*>(t.GetDriver()), nullptr);
    f.AttachSpawner("RGB", 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not supported mode 7"));
    EXPECT_FALSE(f.railroad->GetSpawner()->never_end_spawn);
}

TEST(Railroad, StartStaysBusyUntilTheTailIsClearOfTheBrakeDistance) {
    TrainRoadSetup s;
    s.rollout = 5;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    f.AttachSpawner("RGB", 3);
    // An attached spawner keeps the start busy by itself; once it is gone, only the tail's
    // position counts.
    EXPECT_TRUE(f.railroad->IsStartBusy());
    // The classic spawner is dropped after its last ball.
    for (int i = 0; i < 600 && f.railroad->GetSpawner(); ++i)
        f.Step(1.0f / 60);
    ASSERT_EQ(f.railroad->GetSpawner(), nullptr);
    Train& t = *f.TrainAt(0);
    for (int i = 0; i < 600; ++i) {
        // Both sides are compared in each frame, so the start may be freed neither early nor late.
        // The loop stops before another step, which leaves the final check on the first clear
        // frame.
        const bool clear = t.GetTailPosition() - Train::BREAK_DISTANCE() > 0;
        EXPECT_EQ(f.railroad->IsStartBusy(), !clear) << "tail " << t.GetTailPosition();
        if (clear) break;
        f.Step(1.0f / 60);
    }
    EXPECT_FALSE(f.railroad->IsStartBusy());
}

TEST(Railroad, EmptyTrainsGoUnlessTheSpawnerNeverEnds) {
    TrainFixture f;
    Train& t = f.AddTrain("R", 10);
    t.MatchAll();
    f.Step(1.0f / 60);
    // The step after the match clears the empty train away and reports its death.
    EXPECT_EQ(f.railroad->GetTrainsCount(), 0);
    EXPECT_EQ(f.diedTrains, 1);

    TrainRoadSetup s;
    s.mode = Mode::Moving;
    TrainFixture g(s);
    g.AttachSpawner("RGB", 3);
    // A spawner that never ends still needs a train to feed, so the emptied one has to survive the
    // clean-up.
    g.TrainAt(0)->MatchAll();
    g.railroad->RemoveEmptyTrains();
    EXPECT_EQ(g.railroad->GetTrainsCount(), 1);
}

TEST(Railroad, DeletedTrainFreesItsCrossroads) {
    TrainRoadSetup s;
    s.layout = RoadLayouts::Crossing();
    TrainFixture f(s);
    f.LinkCrossroads();
    const float cross = f.railroad->road_crosses[0].position;
    Train& t = f.AddTrain("YY", cross - 0.5f);
    f.railroad->UpdateCrossroads(t);
    ASSERT_TRUE(f.railroad->road_crosses[0].cross->IsBusy());
    // Deleting must release what the train holds; otherwise the crossroad would stay busy with no
    // train left to pass it.
    f.railroad->DeleteTrain(&t);
    EXPECT_FALSE(f.railroad->road_crosses[0].cross->IsBusy());
    EXPECT_EQ(f.diedTrains, 1);
    EXPECT_EQ(f.railroad->GetTrainsCount(), 0);
}

TEST(Railroad, FindClosestDistanceSamplesTheRoad) {
    TrainFixture f;
    float at = 0;
    // Only the road points at each 0.5 are tried, so `at` is the nearest sample, 30, and not 30.2.
    // The distance from there is √(0.2² + 2²) ≈ 2.01.
    EXPECT_NEAR(f.railroad->FindClosestDistance({30.2f, 2, 0}, 0.5f, at), 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(at, 30);
    for (float step : {0.0f, -1.0f}) {
        // A step of zero or less could never reach the end of the road, so nothing is sampled, and
        // `at` is set to the largest float rather than left at 30.
        EXPECT_EQ(f.railroad->FindClosestDistance({30, 2, 0}, step, at), Railroad::NO_SAMPLE);
        EXPECT_EQ(at, 3.4028235e38f);
    }
}

TEST(Railroad, PositionOnRoadFollowsTheRoute) {
    TrainRoadSetup s;
    s.layout = RoadLayouts::Continuation();
    TrainFixture f(s);
    // Starts at 1 so that a call which forgets to write the heading fails below.
    float heading = 1;
    const Vec3 p = f.railroad->GetPositionOnRoad(75, heading);
    EXPECT_NEAR(p.x, 75, 0.01f);
    EXPECT_NEAR(p.y, 0, 0.01f);
    EXPECT_NEAR(heading, 0, 1e-3f);
}

TEST(Railroad, BackAllTrainsRollsEveryTrainBack) {
    TrainFixture f;
    Train& front = f.AddTrain("YY", 60);
    Train& rear = f.AddTrain("RR", 20);
    f.railroad->BackAllTrains();
    for (Train* t : {&front, &rear}) {
        EXPECT_FLOAT_EQ(t->engine.cur_speed, -TrainEnvironment::Dynamics().AFTER_COLLAPSE_ROLLBACK_SPEED);
        // min(head of the front train − 2 diameters, 3 s × 5) = 15.
        EXPECT_FLOAT_EQ(t->engine.acceleration, 100.0f / (2 * 15));
        EXPECT_EQ(static_cast<TrainDriverZ*>(t->GetDriver())->state, TrainDriverZ::State::ROLLBACK);
    }
}

TEST(Railroad, OutAllTrainsSendsEveryDriverOut) {
    TrainFixture f;
    Train& t = f.AddTrain("YY", 60);
    f.railroad->OutAllTrains();
    // The cast relies on the fixture's default mode, which gives its trains the classic driver.
    auto* driver = static_cast<TrainDriverZ*>(t.GetDriver());
    EXPECT_EQ(driver->state, TrainDriverZ::State::GOOUT);
    EXPECT_TRUE(driver->is_go_out);
    EXPECT_EQ(t.engine.to_speed, TrainEnvironment::Dynamics().GOOUT_SPEED);
}

} // namespace
} // namespace bd
