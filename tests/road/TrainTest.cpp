/*
 * Checks one train at close range: the geometry of its wagons, how pushes and match gravity pass
 * along the chain, what happens at the end of the road, and how trains enter and leave the
 * near-hole list. TrainFixture lays trains from strings read from rear to front, where a space
 * makes a gap. In the text read back, an underscore stands for a gap and a dot for a wagon without
 * a ball. Many tests swap in RecordingDriver, so that only the effect under test moves the wagons.
 * The last test plays a whole scripted level and compares it digit by digit.
 */
#include "road/Train.h"

#include "engine/log/Log.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/TrainDriver.h"
#include "road/TrainDriverZ.h"
#include "road/TrainEnvironment.h"
#include "road/Wagon.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;
constexpr float kStep = 1.0f / 60;

// Moves its train by a fixed amount each frame, runs match gravity and counts rollbacks.
class RecordingDriver final : public TrainDriver {
public:
    // The distance is per frame and is not scaled by the frame time; the default of 0 leaves the
    // train standing.
    explicit RecordingDriver(Train& t, float perFrame = 0) : TrainDriver(t), move(perFrame) {}
    // Move is called even for a distance of 0, since that call is also what grows inserted wagons
    // and deals with balls past the end. Match gravity comes second and so works on the wagons'
    // new places.
    void Drive(float dt) override {
        train.Move(move, false, true);
        UpdateMatchGravity(dt);
    }
    // Only counts the call, so a closed gap does not set the train rolling back and disturb the
    // measured positions.
    void Rollback() override { ++rollbacks; }
    std::string ToString() const override { return "RECORDING"; }

    float move = 0;
    int rollbacks = 0;
};

// Installs the recording driver and returns a reference to it. The reference stays good after the
// move, because only ownership changes hands, but it ends when the train gets another driver.
RecordingDriver& Record(Train& t, float perFrame = 0) {
    auto d = std::make_unique<RecordingDriver>(t, perFrame);
    RecordingDriver& ref = *d;
    t.SetDriver(std::move(d));
    return ref;
}

TEST(Train, GeometryOfItsWagons) {
    TrainFixture f;
    // Three balls with a gap of 0.5 between green and blue, so the length is three diameters plus
    // 0.5, counted from the tail at 10.
    Train& t = f.AddTrain("RG B", 10, 0.5f);
    const float d = Ball::DIAMETER();
    EXPECT_FLOAT_EQ(t.GetTailPosition(), 10);
    EXPECT_FLOAT_EQ(t.GetHeadPosition(), 10 + 3 * d + 0.5f);
    // The zone kept free behind the train reaches one unit past its tail, from 10 down to 9.
    EXPECT_FLOAT_EQ(t.GetSafeTailPosition(), 9);
    EXPECT_FLOAT_EQ(t.GetLength(), 3 * d + 0.5f);
    EXPECT_NEAR(t.GetMaxGapSize(), 0.5f, 1e-5f);
    EXPECT_TRUE(t.IsHasGaps());
    EXPECT_FALSE(t.IsCanMatchCollapse()); // green and blue do not match
    // Where there is no neighbour on the asked side, the distance is the largest float, so a
    // comparison for the nearest wagon needs no special case.
    EXPECT_FLOAT_EQ(Train::GetNextDistance(t.GetLastWagon()), FLT_MAX);
    EXPECT_FLOAT_EQ(Train::GetPrevDistance(t.GetFirstWagon()), 3.4028235e38f);
    // The flag true widens the range by the unit behind the tail, which is why 9.5 counts as
    // inside only in the last of the three checks.
    EXPECT_TRUE(t.IsInInside(10, false));
    EXPECT_FALSE(t.IsInInside(9.5f, false));
    EXPECT_TRUE(t.IsInInside(9.5f, true));
    EXPECT_EQ(t.GetWagonBalls().size(), 3u);
    EXPECT_EQ(t.FindWagon(t.GetLastWagon()->GetBall()), t.GetLastWagon());
}

TEST(Train, OneWagonHasNoGaps) {
    TrainFixture f;
    Train& t = f.AddTrain("R", 10);
    // With a single wagon there is no pair to measure, and -1 keeps that apart from a gap of size
    // 0.
    EXPECT_EQ(t.GetMaxGapSize(), -1);
    EXPECT_FALSE(t.IsHasGaps());
    TrainFixture g;
    Train& matching = g.AddTrain("RR R", 10);
    EXPECT_TRUE(matching.IsCanMatchCollapse());
    EXPECT_TRUE(matching.IsCollapsionActive());
}

TEST(Train, MoveKeepsTheSafeZoneWithOnePushBack) {
    TrainFixture f;
    const float d = Ball::DIAMETER();
    // The front train's tail lies 0.7 ahead of the middle train's head, which is already less than
    // the full unit to be kept.
    Train& front = f.AddTrain("RR", 12 + 2 * d + 0.7f);
    Train& middle = f.AddTrain("GG", 12);
    f.AddTrain("BB", 10.2f - 2 * d); // 0.9 free behind, keeping the unit behind its head
    // The move takes the middle train's tail to 12.1 and leaves 0.6 ahead, so it is pushed back by
    // 0.4 to 11.7. The distance backward is counted from one unit behind the tail: 11.7 - 1 - 10.2
    // gives the 0.5 checked below.
    middle.Move(0.1f, true, false);
    // 0.6 was left ahead: one push back restores exactly one unit.
    EXPECT_NEAR(middle.GetFreeDistanceForward(), 1, 1e-4f);
    EXPECT_NEAR(front.GetTailPosition(), 12 + 2 * d + 0.7f, 1e-6f);
    // That push brought it within a unit of the train behind; there is no third push.
    EXPECT_NEAR(middle.GetFreeDistanceBackward(), 0.5f, 1e-4f);
    EXPECT_TRUE(middle.is_last_move);
}

TEST(Train, BackwardMoveKeepsTheSafeZoneBehind) {
    TrainFixture f;
    Train& t = f.AddTrain("GG", 10);
    f.AddTrain("BB", 10 - 1.5f - 2 * Ball::DIAMETER());
    // The other head is at 8.5. Moving back puts this tail at 9, where 9 - 1 - 8.5 leaves -0.5
    // behind, so a push of 1.5 forward takes it to 10.5 and restores exactly one unit.
    t.Move(-1, true, false);
    EXPECT_NEAR(t.GetFreeDistanceBackward(), 1, 1e-4f);
    // Only 0.5 was free behind: the push forward leaves a full unit, 2 past the other head.
    EXPECT_NEAR(t.GetTailPosition(), 10 - 1.5f + 2, 1e-4f);
}

TEST(Train, ZeroMoveStillGrowsAnInsertedWagon) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    Record(t);
    const float d = Ball::DIAMETER();
    ASSERT_TRUE(f.Shoot(t, 0, 'Y', false));
    // The new wagon joins the chain at once but with no width, so nothing jumps; the balls in
    // front are pushed aside bit by bit as it grows to a full diameter.
    EXPECT_EQ(WagonAt(t, 1)->transform.width, 0);
    f.Run(0.5f, kStep);
    EXPECT_EQ(TrainFixture::Text(t), "RYGB");
    EXPECT_FLOAT_EQ(WagonAt(t, 1)->transform.width, d);
    EXPECT_NEAR(t.GetHeadPosition(), 10 + 4 * d, 1e-4f); // the front part was pushed aside
    EXPECT_EQ(f.inserted, 1);
    EXPECT_FALSE(t.is_insertion);
}

// Blue and green face each other across the gap, so there is no pull, and after two seconds the
// gap must still measure 1.
TEST(Train, GapWithDifferentEndsStays) {
    TrainFixture f;
    Train& t = f.AddTrain("RB GY", 10, 1);
    RecordingDriver& driver = Record(t);
    f.Run(2, kStep);
    EXPECT_NEAR(Train::GetDistance(WagonAt(t, 1), WagonAt(t, 2)), 1, 1e-5f);
    EXPECT_EQ(driver.rollbacks, 0);
}

TEST(Train, MatchGravityClosesAGapWithMatchingEnds) {
    TrainFixture f;
    Train& t = f.AddTrain("RB BY", 10, 1);
    RecordingDriver& driver = Record(t);
    // Index 2 is the first wagon of the front part, the side that is drawn back.
    const float frontTail = WagonAt(t, 2)->transform.position;
    f.Run(0.25f, kStep);
    // Drawn back at 2 units per second, the part behind stands.
    EXPECT_NEAR(WagonAt(t, 2)->transform.position, frontTail - 0.5f, 1e-4f);
    EXPECT_NEAR(t.GetTailPosition(), 10, 1e-6f);
    EXPECT_EQ(driver.rollbacks, 0);
    // Half a unit is left, and at 2 units per second this run has time for twice that. The
    // movement must end at contact, and the driver's Rollback is called once for the closed gap,
    // not once per frame.
    f.Run(0.5f, kStep);
    EXPECT_NEAR(Train::GetDistance(WagonAt(t, 1), WagonAt(t, 2)), 0, 1e-5f);
    EXPECT_EQ(driver.rollbacks, 1);
    EXPECT_EQ(TrainFixture::Text(t), "RBBY");
}

TEST(Train, PullsAddUpOverSuccessiveMatchingGaps) {
    TrainFixture f;
    Train& t = f.AddTrain("RB B B", 10, 2);
    Record(t);
    // The last wagon has two matching gaps behind it and each adds 2 units per second, so a
    // quarter of a second moves it by 4 * 0.25 = 1.
    const float third = WagonAt(t, 3)->transform.position;
    f.Run(0.25f, kStep);
    EXPECT_NEAR(WagonAt(t, 3)->transform.position, third - 1.0f, 1e-3f); // two gaps, twice the speed
}

TEST(Train, FrozenBallIsSkippedAndThePartBehindPushedBack) {
    TrainFixture f;
    Train& t = f.AddTrain("RGBY", 10);
    WagonAt(t, 1)->GetBall()->is_frozen = true;
    const float d = Ball::DIAMETER();
    // The frozen wagon at index 1 keeps its place and the push carries on beyond it, moving
    // indexes 2 and 3 by 0.2. The rear wagon would now overlap the frozen one, so it goes back to
    // 10.
    t.PushWagons(t.GetFirstWagon(), true, 0.2f, true);
    EXPECT_NEAR(WagonAt(t, 0)->transform.position, 10, 1e-5f);
    EXPECT_NEAR(WagonAt(t, 1)->transform.position, 10 + d, 1e-5f);
    EXPECT_NEAR(WagonAt(t, 2)->transform.position, 10 + 2 * d + 0.2f, 1e-5f);
    EXPECT_NEAR(WagonAt(t, 3)->transform.position, 10 + 3 * d + 0.2f, 1e-5f);
    // Without insertion growth a frozen ball is pushed like any other.
    t.PushWagons(t.GetFirstWagon(), true, 0.1f, false);
    EXPECT_NEAR(WagonAt(t, 1)->transform.position, 10 + d + 0.1f, 1e-5f);
}

TEST(Train, PushPassesOnlyOverlaps) {
    TrainFixture f;
    Train& t = f.AddTrain("RG B", 10, 0.3f);
    const float d = Ball::DIAMETER();
    // Reading the size here also stores it, so the last check can show that a push renews the
    // stored value.
    EXPECT_NEAR(t.GetMaxGapSize(), 0.3f, 1e-5f);
    // The walk ends with nothing left to pass on.
    EXPECT_FLOAT_EQ(t.PushWagons(t.GetFirstWagon(), true, 0.5f, false), 0);
    EXPECT_NEAR(WagonAt(t, 1)->transform.position, 10 + d + 0.5f, 1e-5f);
    EXPECT_NEAR(WagonAt(t, 2)->transform.position, 10 + 2 * d + 0.5f, 1e-5f); // 0.2 of the 0.5 reached it
    EXPECT_NEAR(t.GetMaxGapSize(), 0, 1e-5f) << "the gap closed; the cached size went with it";
}

// On the way out all wagons move by the same distance: the tail goes from 10 to 12, and the gap of
// 0.3 is neither closed nor passed on as a push.
TEST(Train, GoOutMovesEveryWagonWithoutPushing) {
    TrainFixture f;
    Train& t = f.AddTrain("RG B", 10, 0.3f);
    t.GoOut(2);
    EXPECT_FLOAT_EQ(t.GetTailPosition(), 12);
    EXPECT_NEAR(t.GetMaxGapSize(), 0.3f, 1e-5f);
}

TEST(Train, BallPastTheEndIsLostOnAClassicRoad) {
    TrainRoadSetup s;
    s.layout = RoadLayouts::Straight(20);
    TrainFixture f(s);
    const float d = Ball::DIAMETER();
    // This start puts the middle of the front ball 0.01 past the end and leaves the other balls
    // short of it. One frame with no movement is therefore enough to lose exactly the yellow.
    Train& t = f.AddTrain("RGBY", f.railroad->length - 3.5f * d + 0.01f);
    Record(t);
    f.Step(kStep);
    EXPECT_EQ(TrainFixture::Text(t), "RGB");
    EXPECT_EQ(f.reachedEnd, 1);
    EXPECT_EQ(f.destroyedBalls, 1);
}

// The start is the same as in the classic case, but the front ball is moved to the rear instead of
// being lost. It keeps the train's id, and neither an end event nor a destroyed ball may be
// counted.
TEST(Train, BallPastTheEndEntersAgainAtTheRearOnACycledRoad) {
    TrainRoadSetup s;
    s.layout = RoadLayouts::Straight(20);
    s.mode = Mode::MovingCycled;
    TrainFixture f(s);
    const float d = Ball::DIAMETER();
    Train& t = f.AddTrain("RGBY", f.railroad->length - 3.5f * d + 0.01f);
    Record(t);
    f.Step(kStep);
    EXPECT_EQ(TrainFixture::Text(t), "Y_RGB");
    EXPECT_LE(t.GetTailPosition(), 0);
    EXPECT_EQ(t.GetFirstWagon()->GetBall()->parent_id, t.train_id);
    EXPECT_EQ(f.reachedEnd, 0);
    EXPECT_EQ(f.destroyedBalls, 0);
}

// Each row starts with a ball already past the end, which on this road would be lost in the next
// frame. A network game, a bot game and a ball still going in must each hold it back.
TEST(Train, NoBallLeavesTheRoadInANetworkOrBotGameOrWhileInserting) {
    enum class Hold { NetGame, BotGame, Insertion };
    struct Row {
        const char* what;
        Hold hold;
    };
    for (const Row& r : {Row{"network game", Hold::NetGame}, Row{"bot game", Hold::BotGame},
                         Row{"a ball going in", Hold::Insertion}}) {
        TrainRoadSetup s;
        s.layout = RoadLayouts::Straight(20);
        TrainFixture f(s);
        const float d = Ball::DIAMETER();
        Train& t = f.AddTrain("RGBY", f.railroad->length - 3.5f * d + 0.01f);
        Record(t);
        if (r.hold == Hold::NetGame) StartNetGame(false);
        if (r.hold == Hold::BotGame) StartNetGame(true);
        if (r.hold == Hold::Insertion) {
            // The shot goes to the rear wagon, far from the end, so it is the insertion itself
            // that holds the front ball and not its place in the chain.
            ASSERT_TRUE(f.Shoot(t, 0, 'V', true)) << r.what;
        }
        f.Step(kStep);
        EXPECT_EQ(f.reachedEnd, 0) << r.what;
        EXPECT_EQ(f.destroyedBalls, 0) << r.what;
    }
}

TEST(Train, ClearedBallLeavesAnEmptyWagonUntilTheNextStep) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    Record(t);
    // The train is put on the near-hole list by hand although it stands at 10, so that the step
    // below can be seen taking it off again.
    t.OnNearHoleEnter();
    Ball* green = WagonAt(t, 1)->GetBall();
    // Clearing takes effect in two parts. The ball loses its train at once, but the wagon stays in
    // the chain, empty, until the next frame removes it and leaves a real gap.
    t.ClearBall(green);
    EXPECT_EQ(green->parent_id, -1);
    EXPECT_EQ(TrainFixture::Text(t), "R.B");
    EXPECT_TRUE(t.need_clear_empty_wagons);
    f.Step(kStep);
    EXPECT_EQ(TrainFixture::Text(t), "R_B");
    EXPECT_FALSE(t.IsNearHole());
    EXPECT_TRUE(f.manager.NearHoleTrains().empty());
    // ClearBall only lets go of the ball and does not destroy it, so the test has to.
    green->DestroyBall(false);
}

// The last argument is the widest gap the walk may cross, and 0 sets no limit. With 0 the walk
// from blue goes over the gap of 0.5 to reach violet; with 0.1 it stops at yellow.
TEST(Train, NeighbourBallsWalkUntilAnEmptyWagonOrAGap) {
    TrainFixture f;
    Train& t = f.AddTrain("RGBY V", 10, 0.5f);
    Ball* blue = WagonAt(t, 2)->GetBall();
    std::vector<Ball*> balls;
    t.GetNeighborBalls(blue, 5, balls, true, 0);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[1]->type, BALL_TYPE::COLOR5_VIOLET);
    balls.clear();
    t.GetNeighborBalls(blue, 5, balls, true, 0.1f);
    EXPECT_EQ(balls.size(), 1u); // the violet lies beyond a gap
    balls.clear();
    // The flag false walks towards the rear, and the count of 1 ends the walk at green before it
    // gets to red.
    t.GetNeighborBalls(blue, 1, balls, false, 0);
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->type, BALL_TYPE::COLOR2_GREEN);
}

TEST(Train, CapturedWagonsJoinTheFrontAndTakeTheTrainsId) {
    TrainFixture f;
    Train& front = f.AddTrain("YV", 30);
    Train& rear = f.AddTrain("RG", 10);
    // The wagons change trains but not places, so the text shows a gap between the parts. The
    // front train is left empty but still exists, and each ball must now carry the id of the train
    // that took it.
    rear.CaptureWagonsFrom(front);
    EXPECT_TRUE(front.IsEmpty());
    EXPECT_EQ(TrainFixture::Text(rear), "RG_YV");
    for (const Ball* b : rear.GetWagonBalls())
        EXPECT_EQ(b->parent_id, rear.train_id);
}

TEST(Train, SpawnedWagonGoesBehindTheRearOrAtTheStart) {
    TrainFixture f;
    const float d = Ball::DIAMETER();
    Train& t = f.AddTrain("RG", 1.5f * d);
    auto w = std::make_unique<Wagon>();
    w->SetBall(BallWorld::MakeBall('B'));
    // Right behind the rear would be at half a diameter, but a spawned wagon may not start beyond
    // the road's start, so it goes to 0 and leaves half a diameter free.
    t.AddNextWagon(std::move(w));
    EXPECT_FLOAT_EQ(t.GetTailPosition(), 0);
    EXPECT_NEAR(Train::GetDistance(WagonAt(t, 0), WagonAt(t, 1)), 0.5f * d, 1e-5f);
    EXPECT_EQ(WagonAt(t, 0)->GetBall()->parent_id, t.train_id);
    // The rear is now at 0, and the ball put in at the beginning touches it from behind, one
    // diameter below 0.
    t.InsertToBegin(BallWorld::MakeBall('Y'));
    EXPECT_FLOAT_EQ(t.GetTailPosition(), -d);
    EXPECT_EQ(TrainFixture::Text(t), "YB_RG");
}

// The train manager keeps the trains near the hole; a train leaves the list when it leaves the
// hole, is released or dies.
TEST(Train, NearHoleRegistryKeepsTheOrderOfEntering) {
    TrainFixture f;
    // A reference to the live list, not a copy, so the checks below see each change.
    const std::vector<Train*>& near = f.manager.NearHoleTrains();
    Train& a = f.AddTrain("R", 30);
    Train& b = f.AddTrain("G", 10);
    b.OnNearHoleEnter();
    a.OnNearHoleEnter();
    // Entering twice must not list the train twice.
    a.OnNearHoleEnter();
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], &b);
    // Release takes the train off the list and also drops its road and wagons; a train left on the
    // list would outlive its place in the level.
    b.Release();
    EXPECT_EQ(near, std::vector<Train*>{&a});
    EXPECT_EQ(b.GetRoad(), nullptr);
    EXPECT_TRUE(b.IsEmpty());
    {
        // This train is on the list when the block ends, and its destructor has to take it off, or
        // the manager would keep a dangling pointer.
        Train gone;
        gone.OnNearHoleEnter();
        EXPECT_EQ(near.size(), 2u);
    }
    EXPECT_EQ(near, std::vector<Train*>{&a});
    a.OnNearHoleLeave();
    EXPECT_TRUE(near.empty());
    Train::ClearStatic();
    EXPECT_EQ(Train::next_id, 0);
}

TEST(Train, TextNamesTheIdAndTheDriversState) {
    TrainFixture f;
    // The counter is shared by all trains and hands its value to the next one made, so setting it
    // fixes the id in the text.
    Train::next_id = 5;
    Train& t = f.AddTrain("RG", 10);
    EXPECT_EQ(t.ToString(), "Train{5} SPAWNOUT");
    static_cast<TrainDriverZ*>(t.GetDriver())->state = TrainDriverZ::State::NORMAL_MOVE;
    EXPECT_EQ(t.ToString(), "Train{5} NORMAL_MOVE");
    t.OnNearHoleEnter();
    EXPECT_EQ(t.ToString(), "Train{5} NORMAL_MOVE (near hole)");
    // Without a driver, neither a state nor the near-hole mark is printed.
    t.SetDriver(nullptr);
    EXPECT_EQ(t.ToString(), "Train{5}");
}

TEST(Train, ArrangeLaysTheWagonsEndToEnd) {
    TrainFixture f;
    Train& t = f.AddTrain("RG B", 10, 2);
    // Setting a position lays the wagons out afresh from the new tail, so the gap of 2 is gone and
    // the head ends exactly three diameters further on.
    t.SetPosition(20);
    EXPECT_FLOAT_EQ(t.GetTailPosition(), 20);
    EXPECT_FALSE(t.IsHasGaps());
    EXPECT_NEAR(t.GetHeadPosition(), 20 + 3 * Ball::DIAMETER(), 1e-4f);
}

TEST(Train, ClearDestroysTheBallsAndDropsTheDriver) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    t.Clear();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.GetDriver(), nullptr);
    EXPECT_EQ(f.destroyedBalls, 3);
}

TEST(Train, SequenceQueryFindsRunsOfAColour) {
    TrainFixture f;
    Train& t = f.AddTrain("RRRGGRR", 10);
    // The arguments are the run to go on from, the colour and the shortest run that counts. Null
    // starts at the rear, where the first three reds make a run of 3.
    auto first = t.FindMatchSequence(nullptr, BALL_TYPE::COLOR3_RED, 2, false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->ToString(), "Seq (3) : COLOR3_RED COLOR3_RED COLOR3_RED ");
    EXPECT_EQ(first->MiddleBall(), WagonAt(t, 1)->GetBall());
    EXPECT_EQ(first->LastBall(), WagonAt(t, 2)->GetBall());
    // Passing the first run resumes the search behind it in list order, so it skips the greens and
    // finds the two reds from index 5. Passing the second one finds nothing more.
    auto second = t.FindMatchSequence(&*first, BALL_TYPE::COLOR3_RED, 2, false);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->start_node, WagonAt(t, 5));
    EXPECT_EQ(second->count, 2);
    EXPECT_FALSE(t.FindMatchSequence(&*second, BALL_TYPE::COLOR3_RED, 2, false).has_value());
    EXPECT_FALSE(t.FindMatchSequence(nullptr, BALL_TYPE::COLOR3_RED, 4, false).has_value());
}

TEST(Train, DebugSelfCheckReportsAMissedCollapse) {
    TrainFixture f;
    Train& t = f.AddTrain("RR R", 10, 0.5f);
    LogCapture log;
    // Begin notes the one ball that faces a matching gap, and End looks at it again. By then the
    // gap is closed but no collapse has taken place, which is what the check must report as an
    // error.
    t.DBG_CheckWagonsCollapse_Begin();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Balls: 1"));
    // The gap closes by hand, without a match check.
    WagonAt(t, 2)->transform.position -= 0.5f;
    t.DBG_CheckWagonsCollapse_End();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Prev collBall"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NOT COLLAPSED 1 dist = "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error COLLAPSE!"));
}

// A fixed level start played at a fixed step: the same chain every run, to the last digit.
std::string PlayAndDump() {
    TrainRoadSetup s;
    s.rollout = 5;
    s.nearHole = 40;
    s.layout = RoadLayouts::Bend();
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    f.AttachSpawner("RRGGBBYYRRGGBBYYRRGG", 20);
    std::string dump;
    for (int frame = 0; frame < 900; ++frame) {
        // Ten shots are fired, at frames 45, 135 and so on up to 855. One remainder picks both the
        // wagon and the colour: 45 % 4 is 1, so the first shot is a green at index 1. Index 3 can
        // also come up, hence the demand for more than three wagons.
        if (frame % 90 == 45 && f.TrainAt(0) && f.TrainAt(0)->GetWagonsCount() > 3)
            f.Shoot(*f.TrainAt(0), frame % 4, "RGBY"[frame % 4], frame % 3 == 0);
        f.Step(kStep);
        // One line is written every 150 frames, at 149, 299 and so on to 899, which makes six
        // lines.
        if (frame % 150 == 149) {
            char line[128];
            const Train* t = f.TrainAt(0);
            std::snprintf(line, sizeof line, "%d %s %.5f %.5f\n", frame, f.Text().c_str(),
                          t ? t->GetTailPosition() : 0.0f, t ? t->GetHeadPosition() : 0.0f);
            dump += line;
        }
    }
    // The number of collapses closes the dump, so two runs that differ only in their matches still
    // compare as different.
    return dump + std::to_string(f.collapses.size());
}

TEST(Train, ChainSimulationIsDeterministic) {
    // The two checks catch different things. Comparing two runs in one process shows state that
    // survives from the first into the second; comparing with the written text shows a change in
    // the rules of movement, even one that repeats itself exactly.
    const std::string first = PlayAndDump();
    EXPECT_EQ(PlayAndDump(), first);
    EXPECT_EQ(first, "149 BRR_BBGGRR -1.63668 4.70582\n"
                     "299 RYYBBGRRBBGGRR -0.04714 7.51286\n"
                     "449 RRBBGRRBBGGRR -0.64189 6.37811\n"
                     "599 RGRBYBGRRBBGGRR 2.15322 10.25322\n"
                     "749 RGRYBYBGRRBBGGRR 5.90324 14.54324\n"
                     "899 RGGYRYBYBGRRBBGGRR 9.65322 19.37322\n"
                     "4");
}

} // namespace
} // namespace bd
