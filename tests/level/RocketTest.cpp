/*
 * Steps a launcher through frames and checks the life of the two balls it holds: how they are
 * dealt, swapped, pushed, replaced, cleared and fired. A fixture supplies the launcher, a train
 * for colours, shot statistics and helpers that aim, step and land a shot, so a test usually aims
 * first and then acts on the filled slots. Several conditions live in statics or singletons rather
 * than in the launcher, such as the count of flying balls, the colour check request, the player
 * fire lock and the network connector. Tests that set the lock, the connector or the train manager
 * put them back before they end.
 */
#include "level/Rocket.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/RocketManager.h"
#include "level/SlideRocket.h"
#include "net/Connector.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/TrainManager.h"
#include "tests/level/LauncherFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bd {
namespace {

class RocketTest : public ::testing::Test {
protected:
    // The letters are the only colours on the road, so violet can stand for a colour that no chain
    // holds.
    void SetUp() override { f.trains.AddTrain("RGBYRGBY", 10); }

    // An empty slot gives '-', so Pair() has two characters in every case, the current ball first
    // and the next one second.
    static char Letter(const Ball* b) { return b ? LetterOfColor(b->type) : '-'; }
    std::string Pair() const { return {Letter(f.rocket->cur_ball.get()), Letter(f.rocket->next_ball.get())}; }

    LauncherFixture f;
};

TEST_F(RocketTest, BallsAppearAfterTheStartPauseNextSlotFirst) {
    int frames = 0;
    while (!f.rocket->next_ball) {
        ASSERT_FALSE(f.rocket->cur_ball);
        // The bound of 60 frames ends the loop with a failure if no ball ever comes.
        ASSERT_LT(++frames, 60);
        f.Step();
    }
    const float pause = GamePrefs::instance()->ROCKET_BALLS_SPAWN_PAUSE;
    // Time is counted in whole frames, hence a tolerance of one and a half of them: a pause of 0.5
    // s would accept 29 to 31 frames.
    EXPECT_NEAR(frames / 60.0f, pause, 1.5f / 60);
    EXPECT_FALSE(f.rocket->cur_ball);
    Ball* first = f.rocket->next_ball.get();
    // One more frame moves the same ball object from the next slot to the current one and deals a
    // new ball behind it; the parents below show that both also changed their place in the scene.
    f.Step();
    EXPECT_EQ(f.rocket->cur_ball.get(), first);
    EXPECT_TRUE(f.rocket->next_ball);
    EXPECT_EQ(first->transform().parent(), f.rocket->activeBallTransform);
    EXPECT_EQ(f.rocket->next_ball->transform().parent(), f.rocket->secondBallTransform);
}

TEST_F(RocketTest, OnlyColoursOnTheRoadsAreLoaded) {
    // One pair could match by luck, so twenty are dealt. The final false of ClearBalls leaves the
    // slots empty, which makes the next pass start with new balls.
    for (int i = 0; i < 20; ++i) {
        f.AimAt(11);
        for (Ball* b : {f.rocket->cur_ball.get(), f.rocket->next_ball.get()})
            EXPECT_NE(std::string("RGBY").find(Letter(b)), std::string::npos);
        f.rocket->ClearBalls(true, true, false);
    }
}

TEST_F(RocketTest, FiredBallLeavesAlongTheAimAtFireSpeed) {
    f.AimAt(11);
    Ball* ball = f.rocket->cur_ball.get();
    int fired = 0;
    bool byPlayer = false;
    // The handler writes to locals by reference, so the subscription must not outlive this test.
    auto hear = LogicEvents::OnBallFired.Add([&](Ball* b, bool player) {
        fired += b == ball;
        byPlayer = player;
    });
    // Read before the shot and compared with no frame in between, so the ball must start exactly
    // at the holder.
    const Vec3 holder = f.rocket->activeBallTransform->position();
    f.rocket->PlayerFire();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(byPlayer);
    EXPECT_FALSE(f.rocket->cur_ball);
    EXPECT_FALSE(f.rocket->canFire);
    EXPECT_EQ(f.stats.shotCount, 1);
    EXPECT_EQ(ball->GetState(), Ball::State::FLY);
    EXPECT_EQ(ball->transform().localScale(), Vec3::One());
    EXPECT_EQ(ball->transform().position(), holder);
    const Rigidbody* body = ball->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->velocity.y, GamePrefs::instance()->FIRE_BALL_SPEED);
    // No sideways speed: the aim used here is straight up, and the whole fire speed goes into y.
    EXPECT_FLOAT_EQ(body->velocity.x, 0);
}

TEST_F(RocketTest, BallInFlightHoldsFireAndSwapUntilItLands) {
    f.AimAt(11);
    f.rocket->PlayerFire();
    f.Step();
    // Guards the checks below: the refusals only prove something while a ball is really in flight.
    ASSERT_GT(Ball::fly_balls_counter, 0);
    EXPECT_FALSE(f.rocket->cur_ball); // no ball is loaded while one flies
    // Put in by hand, because with an empty slot PlayerFire would have nothing to shoot and the
    // refusal would not be due to the flying ball.
    Ball* current = BallWorld::MakeBall('G');
    f.rocket->SetFirstBall(current);
    f.rocket->PlayerFire();
    f.rocket->SwapBalls();
    EXPECT_EQ(f.rocket->cur_ball.get(), current);
    EXPECT_EQ(f.rocket->swapBallCounter, 0);
    EXPECT_EQ(f.stats.shotCount, 1);
    // Once the first ball has landed, the same call that was refused above goes through and takes
    // the count from 1 to 2.
    ASSERT_TRUE(f.Land());
    f.rocket->PlayerFire();
    EXPECT_EQ(f.stats.shotCount, 2);
}

TEST_F(RocketTest, SkipWaitFlyBallsFiresWhileABallFlies) {
    f.AimAt(11);
    // Same situation as in the test above, but the flag lifts the wait, so the second shot counts
    // before the first has landed.
    f.rocket->skipWaitFlyBalls = true;
    f.rocket->PlayerFire();
    f.Step();
    ASSERT_GT(Ball::fly_balls_counter, 0);
    f.rocket->PlayerFire();
    EXPECT_EQ(f.stats.shotCount, 2);
}

TEST_F(RocketTest, DisableFlagsRefuseTheirActionSilently) {
    // Each row names one flag and which of the three actions still work under it.
    struct Row {
        DISABLE_FLAGS flags;
        bool moves, swaps, fires;
    };
    for (const Row& r :
         {Row{DISABLE_FLAGS::DRAG, false, true, true}, Row{DISABLE_FLAGS::SWAP, true, false, true},
          Row{DISABLE_FLAGS::FIRE, true, true, false}, Row{DISABLE_FLAGS::ALL, false, false, false}}) {
        f.AimAt(11);
        f.rocket->disableFlags = r.flags;
        // Both counters keep growing from row to row, so each row compares differences with these
        // starting values.
        const int shots = f.stats.shotCount, swaps = f.rocket->swapBallCounter;
        LogCapture log;
        f.rocket->targetCursorPos.x = 13;
        f.Step();
        // The exact comparison works because the launcher reaches its target, two units away,
        // within a single step.
        EXPECT_EQ(f.rocket->transform().position().x == 13, r.moves) << static_cast<int>(r.flags);
        // A blocked drag holds back only the launcher; the wanted position stays 13.
        EXPECT_FLOAT_EQ(f.rocket->targetCursorPos.x, 13);
        f.rocket->SwapBalls();
        EXPECT_EQ(f.rocket->swapBallCounter - swaps, r.swaps ? 1 : 0);
        f.rocket->PlayerFire();
        EXPECT_EQ(f.stats.shotCount - shots, r.fires ? 1 : 0);
        // A refusal is a normal outcome here and must leave no log entry.
        EXPECT_TRUE(log.Entries().empty());
        // Reset and land before the next row, since a ball still in the air would hold back its
        // swap and shot.
        f.rocket->disableFlags = DISABLE_FLAGS::NONE;
        ASSERT_TRUE(f.Land());
    }
}

TEST_F(RocketTest, DisabledLauncherDoesNothing) {
    f.AimAt(11);
    // With both slots empty and the target moved away, a launcher that still ran would have
    // something to do: deal balls and slide from 11 to 14.
    f.rocket->ClearBalls(true, true, false);
    f.rocket->SetDisabled(true);
    f.rocket->targetCursorPos.x = 14;
    f.Step(5);
    EXPECT_FALSE(f.rocket->cur_ball);
    EXPECT_FLOAT_EQ(f.rocket->transform().position().x, 11);
}

TEST_F(RocketTest, SwapWithAnEmptyNextSlotMovesTheGap) {
    f.AimAt(11);
    Ball* current = f.rocket->cur_ball.get();
    f.rocket->ClearBalls(false, true, false);
    // The held ball goes to the next slot and the gap becomes current; the swap counts although
    // only one ball moved.
    f.rocket->SwapBalls();
    EXPECT_FALSE(f.rocket->cur_ball);
    EXPECT_EQ(f.rocket->next_ball.get(), current);
    EXPECT_EQ(f.rocket->swapBallCounter, 1);
}

TEST_F(RocketTest, PushKeepsTheCurrentBallWhenOnlyTheNextSlotIsFree) {
    f.AimAt(11);
    Ball* current = f.rocket->cur_ball.get();
    f.rocket->ClearBalls(false, true, false);
    Ball* pushed = BallWorld::MakeBall('G');
    // The free next slot takes the new ball, so nothing has to be destroyed to make room.
    f.rocket->PushBall(pushed);
    EXPECT_EQ(f.rocket->cur_ball.get(), current);
    EXPECT_EQ(f.rocket->next_ball.get(), pushed);
    EXPECT_TRUE(current->IsLive());
}

TEST_F(RocketTest, PushOfNoBallIsLoggedAndChangesNothing) {
    f.AimAt(11);
    const std::string before = Pair();
    LogCapture log;
    f.rocket->PushBall(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Push null Ball!"));
    EXPECT_EQ(Pair(), before);
}

TEST_F(RocketTest, ReplacedBallsAreDestroyedOnceAndKeptOnesStay) {
    f.AimAt(11);
    Ball* current = f.rocket->cur_ball.get();
    Ball* next = f.rocket->next_ball.get();
    int destroyed = 0;
    // Counts either of the old balls, so a total of 1 together with the IsLive checks proves that
    // only the replaced one went.
    auto hear = LogicEvents::OnBallDestroy.Add([&](Ball* b) { destroyed += b == current || b == next; });
    Ball* fresh = BallWorld::MakeBall('Y');
    // The ball already in the next slot is passed in again and must be recognised as kept, not
    // destroyed as an old one.
    f.rocket->UpdateBalls(fresh, next, false);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(current->IsLive());
    EXPECT_TRUE(next->IsLive());
    EXPECT_EQ(Pair().front(), 'Y');
}

TEST_F(RocketTest, LoadedBallForgetsItsTurnsFromAChain) {
    f.AimAt(11);
    Ball* ball = BallWorld::MakeBall('R');
    // Two different turns on two different transforms, so a reset of only one of them would show
    // up below.
    ball->NodeTransform()->SetLocalRotation(Quat::AngleAxis(130, Vec3::Forward()));
    ball->MeshTransform()->SetLocalRotation(Quat::AngleAxis(70, Vec3::Up()));
    f.rocket->SetFirstBall(ball);
    EXPECT_EQ(ball->NodeTransform()->localRotation(), Quat::Identity());
    EXPECT_EQ(ball->MeshTransform()->localRotation(), Quat::Identity());
    EXPECT_EQ(f.rocket->cur_ball.get(), ball);
}

TEST_F(RocketTest, HeldBallSpinsWhileActive) {
    f.AimAt(11);
    Ball* ball = f.rocket->cur_ball.get();
    const Quat before = ball->MeshTransform()->localRotation();
    f.Step();
    EXPECT_NE(ball->MeshTransform()->localRotation(), before);
}

TEST_F(RocketTest, VanishedColourIsReplacedAndBonusBallsStay) {
    f.AimAt(11);
    Ball* violet = BallWorld::MakeBall('V'); // no chain holds violet
    Ball* bonusBall = BallWorld::MakeBall('W');
    Bonus::CreateBonusClass(BONUS_TYPE::RADIUS_EXPLODE)->SetBall(bonusBall);
    ASSERT_TRUE(bonusBall->IsBonus());
    f.rocket->UpdateBalls(violet, bonusBall, false);
    int destroyed = 0;
    auto hear = LogicEvents::OnBallDestroy.Add([&](Ball* b) { destroyed += b == violet; });
    // A request flag: the next step filters the held colours and clears it. The violet ball is
    // destroyed and its slot refilled within that one step, while the bonus ball is exempt from
    // the filter.
    Rocket::check_balls = true;
    f.Step();
    EXPECT_FALSE(Rocket::check_balls);
    EXPECT_EQ(destroyed, 1);
    ASSERT_TRUE(f.rocket->cur_ball);
    EXPECT_NE(std::string("RGBY").find(Pair().front()), std::string::npos);
    EXPECT_EQ(f.rocket->next_ball.get(), bonusBall);
}

TEST_F(RocketTest, WithoutATrainManagerTheColourFilterRests) {
    f.AimAt(11);
    Ball* violet = BallWorld::MakeBall('V');
    f.rocket->SetFirstBall(violet);
    // The manager is detached only for one step and put back before the check, since the fixture
    // and later code go through this static handle.
    TrainManager* saved = TrainManager::instance.get();
    TrainManager::instance = nullptr;
    Rocket::check_balls = true;
    f.Step();
    TrainManager::instance = saved;
    EXPECT_EQ(f.rocket->cur_ball.get(), violet);
}

TEST_F(RocketTest, ClearBallsCanRestoreFreshOnes) {
    f.AimAt(11);
    Ball* current = f.rocket->cur_ball.get();
    Ball* next = f.rocket->next_ball.get();
    // The last argument refills the cleared slot during the call itself, with no frame stepped;
    // the slot that was not cleared keeps its ball.
    f.rocket->ClearBalls(true, false, true);
    EXPECT_FALSE(current->IsLive());
    EXPECT_EQ(f.rocket->next_ball.get(), next);
    ASSERT_TRUE(f.rocket->cur_ball);
    EXPECT_NE(f.rocket->cur_ball.get(), current);
}

TEST_F(RocketTest, OverrideEventChoosesTheColour) {
    // Has to be registered before AimAt, because the colours are chosen when the slots fill.
    auto always = LogicEvents::OnOverrideRocketBallGenerate.Add([] { return BALL_TYPE::COLOR5_VIOLET; });
    f.AimAt(11);
    EXPECT_EQ(Pair(), "VV");
}

TEST_F(RocketTest, QueriesOfTheHeldPair) {
    f.AimAt(11);
    const auto types = f.rocket->GetBallTypesInRocket();
    EXPECT_EQ(types[0], f.rocket->GetBall(0)->type);
    EXPECT_EQ(types[1], f.rocket->GetBall(1)->type);
    // Only 0 and 1 name a slot; an index past them answers with null.
    EXPECT_EQ(f.rocket->GetBall(2), nullptr);
    EXPECT_FALSE(f.rocket->IsNeedBall());
    f.rocket->ClearBalls(true, true, false);
    EXPECT_EQ(f.rocket->GetBallTypesInRocket()[0], BALL_TYPE::NONE);
    EXPECT_TRUE(f.rocket->IsNeedBall());
}

TEST_F(RocketTest, PlayerFireRefusedDuringTheOpponentsTurn) {
    f.AimAt(11);
    // A static shared by every launcher, so it must be false again at the end or later tests could
    // not fire.
    Rocket::disable_player_fire = true;
    f.rocket->PlayerFire();
    f.rocket->SwapBalls();
    EXPECT_EQ(f.stats.shotCount, 0);
    EXPECT_EQ(f.rocket->swapBallCounter, 0);
    Rocket::disable_player_fire = false;
}

TEST_F(RocketTest, NetworkGameDealsFromThePlayerQueueAndWaitsForPermission) {
    f.AimAt(11);
    f.rocket->ClearBalls(true, true, false);
    Connector* net = Connector::instance();
    net->gameId = 7;
    // Thirty frames pass without a ball: in a network game the launcher deals only what the player
    // queue holds, and it hands the entries out from the front.
    f.Step(30);
    EXPECT_FALSE(f.rocket->next_ball);
    net->rocketPlayerQueue = {BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR4_YELLOW};
    EXPECT_EQ(f.rocket->GenerateNextBall(), BALL_TYPE::COLOR2_GREEN);
    EXPECT_EQ(f.rocket->GenerateNextBall(), BALL_TYPE::COLOR4_YELLOW);
    f.rocket->SetFirstBall(BallWorld::MakeBall('R'));
    // Without a train manager the trains never count as standing still, so the network turn never opens.
    f.rocket->PlayerFire();
    EXPECT_EQ(f.stats.shotCount, 0);
    net->botGame = true; // a bot game is no network game
    f.rocket->PlayerFire();
    EXPECT_EQ(f.stats.shotCount, 1);
    // The connector is a singleton, so the network state would otherwise carry over into the next
    // test.
    net->gameId = 0;
    net->botGame = false;
}

TEST_F(RocketTest, NotCurrentPlayerLauncherStillRunsItsOwnStep) {
    f.AimAt(11);
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<SlideRocket>();
    // Another launcher now counts as the current one, yet the fixture's launcher must still follow
    // its own cursor from 11 to 13.
    Rocket::current = second;
    f.rocket->targetCursorPos.x = 13;
    f.Step();
    EXPECT_FLOAT_EQ(f.rocket->transform().position().x, 13);
}

} // namespace
} // namespace bd
