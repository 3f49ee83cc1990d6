/*
 * Exercises wagons and the spawner that feeds them into trains, using trains built by a shared
 * fixture and stepped by hand in fixed time slices. The wagon tests follow a ball from being set
 * or inserted, through the growth of its wagon to one ball diameter, to its place on the road. The
 * spawner tests follow a batch of colours from generation, or from a network queue, into wagons
 * entering at the tail. Train ids and queues, the network game and the current launcher are shared
 * global state, so a test sets them before the step that reads them.
 */
#include "road/Wagon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "level/Rocket.h"
#include "road/Ball.h"
#include "road/Bonus_TimerBomb.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/Train.h"
#include "road/TrainDriver.h"
#include "road/TrainEnvironment.h"
#include "road/WagonSpawner.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;
constexpr float kStep = 1.0f / 60;

// Moves its train by `move` each frame (standing still by default); the wagons see a push walk.
class StandingDriver final : public TrainDriver {
public:
    explicit StandingDriver(Train& t, float perFrame = 0) : TrainDriver(t), move(perFrame) {}
    void Drive(float) override { train.Move(move, false, true); }
    std::string ToString() const override { return "STANDING"; }

    float move = 0;
};

// Replaces the train's driver with one that moves it by zero, so position checks depend only on
// wagon growth and not on driving speed.
void Stand(Train& t) {
    t.SetDriver(std::make_unique<StandingDriver>(t));
}

TEST(Wagon, HoldsABallAtFullWidth) {
    TrainFixture f;
    Wagon w;
    EXPECT_EQ(w.spawn_type, BALL_TYPE::NONE);
    EXPECT_EQ(w.player_id, -1);
    EXPECT_EQ(w.ToString(), "[Wagon: ball=empty]");
    Ball* red = BallWorld::MakeBall('R');
    w.SetBall(red);
    EXPECT_EQ(red->GetState(), Ball::State::TRAJECTORY);
    EXPECT_FLOAT_EQ(w.transform.width, Ball::DIAMETER());
    EXPECT_EQ(w.ToString(), "[Wagon: ball=" + red->ToString() + "]");
    w.transform.position = 3;
    EXPECT_FLOAT_EQ(w.center(), 3 + Ball::RADIUS());
    EXPECT_FLOAT_EQ(w.end(), 3 + Ball::DIAMETER());
    // A new ball replaces the old one, which ends.
    w.SetBall(BallWorld::MakeBall('G'));
    EXPECT_FALSE(red->IsLive());
    // The pointer is reused: it held the replaced red ball and from here on holds the green one.
    // Removing a ball clears its parent id and empties the wagon but does not end the ball, so the
    // test destroys it itself.
    red = w.RemoveBall();
    EXPECT_EQ(red->parent_id, -1);
    EXPECT_EQ(w.GetBall(), nullptr);
    red->DestroyBall(false);
}

TEST(Wagon, InsertionGrowsToOneDiameterAndReportsOnce) {
    // Four cases: growth toward the front and toward the rear, each with a normal frame and a
    // coarse one of 0.1 s. The coarse step checks that the width still stops at exactly one
    // diameter.
    for (bool forward : {true, false}) {
        for (float dt : {kStep, 0.1f}) {
            TrainFixture f;
            Wagon w;
            w.transform.position = 10;
            Ball* b = BallWorld::MakeBall('R');
            b->transform().SetPosition({10, 3, 0});
            w.SetInsertionBall(b);
            EXPECT_EQ(w.insertion_pos, Vec3(10, 3, 0));
            EXPECT_TRUE(w.is_insertion);
            EXPECT_EQ(w.transform.width, 0);
            // The width is still 0, so this equals the tail position, 10. Growing forward keeps
            // the tail at 10 and moves the end; growing toward the rear keeps the end at 10 and
            // moves the tail to 10 minus one diameter.
            const float endBefore = w.end();
            int steps = 0;
            // The cap of 100 steps turns an insertion that never finishes into a failed check
            // instead of a hang.
            while (w.is_insertion && steps < 100) {
                w.UpdateInsertion(forward, dt);
                ++steps;
            }
            EXPECT_FLOAT_EQ(w.transform.width, Ball::DIAMETER());
            EXPECT_TRUE(w.need_check_match3);
            EXPECT_EQ(f.inserted, 1);
            if (forward) {
                EXPECT_FLOAT_EQ(w.transform.position, 10) << "grows toward the front";
            } else {
                EXPECT_NEAR(w.end(), endBefore, 1e-5f) << "grows toward the rear";
            }
            w.Release(true);
        }
    }
}

TEST(Wagon, InsertedBallBlendsFromWhereItHit) {
    TrainFixture f;
    Train& t = f.AddTrain("RG", 10);
    Stand(t);
    ASSERT_TRUE(f.Shoot(t, 1, 'B', false));
    Wagon* w = t.GetLastWagon();
    const Vec3 hit = w->insertion_pos;
    EXPECT_EQ(w->GetBall()->transform().position(), hit); // not yet moved
    f.Step(kStep);
    // The grown part of the width is also the blend factor. At a quarter of a diameter, for
    // example, the ball sits a quarter of the way from the hit point to its road point. The road
    // point is read after the step because the wagon's center shifts as it grows.
    const float share = w->transform.width / Ball::DIAMETER();
    const Vec3 onRoad = f.railroad->GetPositionOnRoad(w->center());
    const Vec3 expect = hit + (onRoad - hit) * share;
    EXPECT_NEAR(Vec3::Distance(w->GetBall()->transform().position(), expect), 0, 1e-4f);
    // Half a second is enough for the growth to finish, so the share is 1 and the hit point no
    // longer counts.
    f.Run(0.5f, kStep);
    EXPECT_NEAR(
        Vec3::Distance(w->GetBall()->transform().position(), f.railroad->GetPositionOnRoad(w->center())), 0,
        1e-4f);
}

TEST(Wagon, InsertionGrowsTowardTheRearWhilePushedBack) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    t.SetDriver(std::make_unique<StandingDriver>(t, -0.0001f));
    ASSERT_TRUE(f.Shoot(t, 1, 'Y', false)); // between green and blue
    // Index 0 is the tail. Yellow went in after green and took index 2, which leaves blue at 3.
    const float blueTail = WagonAt(t, 3)->transform.position;
    for (int i = 0; i < 30; ++i)
        t.Update(kStep);
    // The blue ahead stayed; the rear part was shoved back by the growth.
    EXPECT_NEAR(WagonAt(t, 3)->transform.position, blueTail - 30 * 0.0001f, 1e-4f);
    // Thirty steps of -0.0001 move the whole train back by 0.003, and the yellow wagon's growth
    // pushes the tail back one more diameter.
    EXPECT_NEAR(t.GetTailPosition(), 10 - Ball::DIAMETER() - 30 * 0.0001f, 1e-4f);
    EXPECT_EQ(f.inserted, 1);
}

TEST(Wagon, InitWidthGivesAPendingWagonARadius) {
    TrainFixture f;
    Wagon w;
    // With no ball and no spawn colour there is nothing to size for, so the width stays 0. Once a
    // colour is pending, the same call gives one radius.
    w.InitWidth();
    EXPECT_EQ(w.transform.width, 0);
    w.spawn_type = BALL_TYPE::COLOR2_GREEN;
    w.InitWidth();
    EXPECT_FLOAT_EQ(w.transform.width, Ball::RADIUS());
}

TEST(Wagon, PendingColourBecomesABallPastTheStart) {
    TrainFixture f;
    Train& t = f.AddTrain("R", 10);
    Stand(t);
    auto pending = std::make_unique<Wagon>();
    pending->spawn_type = BALL_TYPE::COLOR4_YELLOW;
    pending->transform.width = Ball::DIAMETER();
    // One diameter ahead of the red wagon at 10, so the two just touch and the pending wagon is
    // already well past the road start.
    pending->transform.position = 10 + Ball::DIAMETER();
    t.AddFrontWagon(std::move(pending));
    f.Step(kStep);
    ASSERT_NE(t.GetLastWagon()->GetBall(), nullptr);
    EXPECT_EQ(t.GetLastWagon()->GetBall()->type, BALL_TYPE::COLOR4_YELLOW);
    // The colour has moved from the wagon into its ball; clearing it marks the wagon as no longer
    // pending.
    EXPECT_EQ(t.GetLastWagon()->spawn_type, BALL_TYPE::NONE);
}

// --- Spawner -----------------------------------------------------------------------------

TEST(WagonSpawner, NewTrainStartsWithFiveWagonsOrAllInANetworkGame) {
    TrainFixture f;
    f.AttachSpawner("RGBYVWKRGBYV", 12);
    EXPECT_EQ(f.TrainAt(0)->GetWagonsCount(), 5);
    EXPECT_EQ(f.railroad->GetSpawner()->GetReadyToSpawn(), 7);

    TrainFixture g;
    StartNetGame(false);
    Train::next_id = 3; // ids counted past the queue list: it grows to fit
    g.AttachSpawner("RGBYVWKRGBYV", 12);
    EXPECT_EQ(g.TrainAt(0)->GetWagonsCount(), 12);
    // The train's id, 3, is its index into the queues, so the list needs four entries.
    EXPECT_EQ(TrainEnvironment::TrainQueues().size(), 4u);
}

TEST(WagonSpawner, NetworkQueueOfTheTrainGivesTheColours) {
    TrainFixture f;
    StartNetGame(false);
    TrainEnvironment::TrainQueues() = {{BALL_TYPE::COLOR6_WHITE}, {}};
    f.AttachSpawner("RRR", 3);
    // The queue's white first, then the batch from where the count has got to.
    EXPECT_EQ(TrainFixture::Text(*f.TrainAt(0)), "RRW");
    EXPECT_TRUE(TrainEnvironment::TrainQueues()[0].empty());
}

TEST(WagonSpawner, QueueLookUpOutsideTheListFallsBackToTheBatch) {
    TrainFixture f;
    // Must come before the train is made, since the train takes its id from here. Id 3 then lies
    // outside the single queue set below, and that queue must keep its white entry.
    Train::next_id = 3;
    Train& t = f.AddTrain("R", 10);
    StartNetGame(false);
    TrainEnvironment::TrainQueues() = {{BALL_TYPE::COLOR6_WHITE}};
    ScriptedSpawnParams params("G");
    WagonSpawner sp(&params, 1);
    EXPECT_EQ(sp.GetNextSpawnBall(t).type, BALL_TYPE::COLOR2_GREEN);
    EXPECT_EQ(TrainEnvironment::TrainQueues()[0].size(), 1u);
}

TEST(WagonSpawner, FeedsOneWagonWhenTheTailLeavesTheStart) {
    TrainRoadSetup s;
    s.rollout = 10;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    f.AttachSpawner("RGBYVWK", 7);
    Train& t = *f.TrainAt(0);
    ASSERT_EQ(t.GetWagonsCount(), 5);
    for (int i = 0; i < 600 && f.railroad->GetSpawner(); ++i) {
        const int before = t.GetWagonsCount();
        // Read before the step, because the step both moves the train and may add a wagon. A tail
        // no farther than one radius from the start leaves no room for a new one.
        const bool room = t.GetTailPosition() > Ball::RADIUS();
        f.Step(kStep);
        EXPECT_LE(t.GetWagonsCount(), before + 1);
        if (!room) {
            EXPECT_EQ(t.GetWagonsCount(), before);
        }
    }
    EXPECT_EQ(t.GetWagonsCount(), 7);
    EXPECT_EQ(f.railroad->GetSpawner(), nullptr); // a classic spawner is dropped when spent
    EXPECT_EQ(TrainFixture::Text(t), "KWVYBGR");
}

TEST(WagonSpawner, FreshWagonsFirstContactRequestsNoCheck) {
    TrainRoadSetup s;
    s.rollout = 10;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    // Three reds spawned one after another touch without collapsing.
    f.AttachSpawner("RRRRRRRR", 8);
    f.Run(3, kStep);
    EXPECT_EQ(TrainFixture::Text(*f.TrainAt(0)), "RRRRRRRR");
    EXPECT_TRUE(f.collapses.empty());
    // A wagon leaves the spawner with matching disabled. By now each one must have dropped the
    // flag, or it would outlast the first contact it is meant for.
    for (const Wagon* w = f.TrainAt(0)->GetFirstWagon(); w; w = w->Next())
        EXPECT_FALSE(w->disable_match);
}

TEST(WagonSpawner, NeverEndingSpawnerRefillsItsBatch) {
    TrainRoadSetup s;
    s.mode = Mode::Moving;
    TrainFixture f(s);
    f.AttachSpawner("RGB", 3);
    WagonSpawner& sp = *f.railroad->GetSpawner();
    EXPECT_TRUE(sp.IsEmpty()); // the first train took all three
    f.Step(kStep);
    // The count starts again at 0 with a full batch of three, so the spawner is ready for more
    // wagons instead of being dropped.
    EXPECT_EQ(sp.spawned, 0);
    EXPECT_EQ(sp.GetNextToSpawnForEditor().size(), 3u);
}

TEST(WagonSpawner, KeepCountRoadRefillsALostRunAtOnce) {
    TrainRoadSetup s;
    s.mode = Mode::KeepCenter;
    s.layout = RoadLayouts::Straight(30);
    s.rollout = 15;
    s.nearHole = 25;
    TrainFixture f(s);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = 1.5f;
    auto* launcher = GameObject::Create("Launcher")->AddComponent<Rocket>();
    Rocket::current = Ref<Rocket>(launcher);
    // Starts false so that finding it true after the run shows it was switched on along the way.
    launcher->canFire = false;
    f.AttachSpawner("GRBYVGRBYV", 10);
    f.Run(4, kStep);
    Train& t = *f.TrainAt(0);
    ASSERT_EQ(t.GetWagonsCount(), 10);
    EXPECT_TRUE(launcher->canFire); // each top-up lets the current launcher fire again
    Rocket::current = {};
    // Three wagons from the middle collapse; the same match step tops the train up, the new
    // wagons entering at the road start.
    MatchWagons run;
    // A hand-built match covering indices 3 to 5, both ends included. Ten wagons lose three and
    // gain three, so the count is ten again right after the call.
    run.left_node = WagonAt(t, 3);
    run.right_node = WagonAt(t, 5);
    run.balls = {run.left_node->GetBall(), WagonAt(t, 4)->GetBall(), run.right_node->GetBall()};
    t.OnMatch(run);
    EXPECT_EQ(t.GetWagonsCount(), 10);
    // The three new wagons take indices 0 to 2. The first to enter stands at 0, the next one
    // diameter behind it and the last two diameters behind, which makes the tail negative.
    EXPECT_FLOAT_EQ(WagonAt(t, 2)->transform.position, 0);
    EXPECT_FLOAT_EQ(t.GetTailPosition(), -2 * Ball::DIAMETER());
    EXPECT_EQ(TrainFixture::Text(t).substr(0, 4), "BRG_"); // the batch goes on: G, R, B, each behind the last
}

TEST(WagonSpawner, SingleTrainSpawnerWaitsForItsTrainToGo) {
    TrainRoadSetup s;
    s.mode = Mode::SingleTrain;
    TrainFixture f(s);
    f.AttachSpawner("RGB", 3);
    WagonSpawner* sp = f.railroad->GetSpawner();
    f.Run(1, kStep);
    // The pointer comparison shows that the same spawner was kept, not replaced by a new one.
    EXPECT_EQ(f.railroad->GetSpawner(), sp); // spent, but its train is still there
    f.TrainAt(0)->MatchAll();
    f.Step(kStep); // the empty train goes
    EXPECT_EQ(f.railroad->GetTrainsCount(), 0);
    f.Step(kStep); // a new batch and a new train
    EXPECT_EQ(f.railroad->GetTrainsCount(), 1);
    EXPECT_EQ(f.spawnedTrains, 2);
    EXPECT_EQ(TrainFixture::Text(*f.TrainAt(0)), "BGR");
}

TEST(WagonSpawner, BombEntriesBecomeTimeBombs) {
    TrainFixture f;
    Train& t = f.AddTrain("R", 10);
    ScriptedSpawnParams params("G");
    WagonSpawner sp(&params, 1);
    // Overwrites the generated batch with a single green bomb entry. Its 8 must arrive as the
    // bomb's initial timer, and a second request must return null because the one entry is spent.
    sp.generated_types = {SpawnBall(BALL_TYPE::COLOR2_GREEN, SpawnBall::Flags::OneBomb, 8)};
    std::unique_ptr<Wagon> w = sp.SpawnNextWagon(t);
    ASSERT_NE(w, nullptr);
    Ball* ball = w->GetBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->type, BALL_TYPE::COLOR2_GREEN);
    ASSERT_EQ(ball->GetBonusType(), BONUS_TYPE::TIME_BOMB);
    EXPECT_EQ(std::static_pointer_cast<Bonus_TimerBomb>(ball->bonus)->initTimer, 8);
    EXPECT_TRUE(w->disable_match);
    EXPECT_EQ(sp.SpawnNextWagon(t), nullptr); // used up
    // Hands ownership of the wagon, with its ball, to the train.
    t.AddNextWagon(std::move(w));
}

TEST(WagonSpawner, WithoutParametersItLogsAndHasNoBatch) {
    TrainFixture f;
    LogCapture log;
    WagonSpawner sp(nullptr, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TrainSpawnParams ball_generator == null"));
    EXPECT_TRUE(sp.IsEmpty());
    EXPECT_EQ(sp.GetReadyToSpawn(), 0);
    EXPECT_EQ(sp.GetBallsMask(), 0);
    // The requested count is kept even though no batch could be generated from it.
    EXPECT_EQ(sp.GetBallsToSpawn(), 5);
}

TEST(WagonSpawner, SpawnBallText) {
    TrainFixture f;
    EXPECT_EQ(SpawnBall(BALL_TYPE::COLOR3_RED).ToString(), "[SpawnBall] COLOR3_RED None 0");
    EXPECT_EQ(SpawnBall(BALL_TYPE::COLOR2_GREEN, SpawnBall::Flags::OneBomb, 8).ToString(),
              "[SpawnBall] COLOR2_GREEN OneBomb 8");
}

TEST(WagonSpawner, ARunDrawnNearTheEndStopsAtTheSpawnersCount) {
    PredictableRandomSpawnParams params;
    params.overrideBalls.types = {BALL_TYPE::COLOR1_BLUE};
    params.seq_rnds.emplace_back(1, 3);
    // Runs are not cut to the requested length, so the generator can return more than 7 entries.
    // Without that surplus the check on the spawner would prove nothing, hence the assertion
    // first.
    ASSERT_GT(params.Generate(7).size(), 7u);
    WagonSpawner spawner(&params, 7);
    EXPECT_EQ(spawner.GetReadyToSpawn(), 7);
}

} // namespace
} // namespace bd
