// The opponent's sliding launcher: its direct moves and the bot's human-like routines, with the
// engine's generator seeded and frames of a fixed 1/60 s.
#include "duel/ai/DuelEnemyRocketSlide.h"

#include "content/launchers/LauncherTemplates.h"
#include "duel/ai/DuelEnemyRocket.h"
#include "duel/ai/EnemyAI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/RocketLinks.h"
#include "level/RocketManager.h"
#include "net/Connector.h"
#include "road/Ball.h"
#include "screens/states/States.h"
#include "tests/level/LauncherFixture.h"
#include "tests/support/BallWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace bd {
namespace {

// Timing checks below allow three of these, 0.05 s, because the end of a move is noticed only on a
// frame boundary.
constexpr float kFrame = 1.0f / 60;

class EnemyLauncher : public ::testing::Test {
protected:
    // The templates have to be registered before one can be instantiated by its key. The play zone
    // starts at x -7 and is 14 wide, so its right edge is 7, which the fake aim test relies on.
    void SetUp() override {
        Random::InitState(4242);
        LauncherTemplates::Register();
        TestLevel::Make({-7, -5, 14, 10});
        GameObject* go = Resources::Instantiate(LauncherTemplates::kEnemyRocket);
        ASSERT_NE(go, nullptr);
        rocket = go->GetComponent<DuelEnemyRocketSlide>();
        ASSERT_NE(rocket, nullptr);
        rocket->Init();
        rocket->botParams = Quiet();
    }
    // The held personality is static and outlives the launcher, so it would leak into the next
    // test if it were not dropped here.
    void TearDown() override { DuelEnemyRocketSlide::oldBotParams.reset(); }

    // A personality without pauses, noise or stops, moving at 4 units a second.
    static AIBotParams Quiet() {
        // A range with equal ends makes the draw certain: {4, 4} is 4 and {-1, -1} is -1 for every
        // seed. Whatever is not set here keeps the struct's own default.
        AIBotParams p;
        p.moveSpeed = {4, 4};
        for (AIRange* pause : {&p.afterShotPause, &p.tartgetingPause, &p.afterFakeTargetPause,
                               &p.afterTargetPause, &p.swapBallsPause, &p.afterSwapPause})
            *pause = {-1, -1};
        return p;
    }
    // Frames until `done` or `seconds`; answers the seconds it took, or -1.
    static float Until(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each step, so one that already holds answers 0 without a
        // frame passing. It runs once per frame, which lets a caller also record state in it. The
        // last step is followed by one more check.
        for (float t = 0; t <= seconds; t += kFrame) {
            if (done()) return t;
            Engine::StepFrame(kFrame);
        }
        return done() ? seconds : -1;
    }
    // Each run carries its place in the list as its data, so a test can tell which entries were
    // kept and how good they ranked.
    static std::vector<TutorialBase::BallsSeq> Runs(int n) {
        std::vector<TutorialBase::BallsSeq> runs(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            runs[static_cast<size_t>(i)].data = i;
        return runs;
    }

    // Members are built in this order before SetUp runs, so both worlds stand when the launcher is
    // made. The launcher pointer is only borrowed; the fixture does not delete it.
    InputWorld world;
    BallWorld balls;
    DuelEnemyRocketSlide* rocket = nullptr;
};

TEST_F(EnemyLauncher, IsTheSlidingLauncherOfTheDuelOpponent) {
    EXPECT_FALSE(rocket->player_control);
    EXPECT_EQ(RocketLinks::EnemyRocketOf(rocket), rocket);
    EXPECT_EQ(RocketLinks::SlideOf(rocket), rocket);
    // Its shots fly as fast as the player's.
    EXPECT_FLOAT_EQ(rocket->firedBallSpeed, GamePrefs::instance()->FIRE_BALL_SPEED);
    EXPECT_GT(rocket->slideSpeed, 1);
    // Nothing but its moves places it.
    const float x = rocket->GetX();
    // A cursor three units to the right would draw a launcher that follows the cursor; this one
    // must stay where it is.
    rocket->targetCursorPos = Vec3{x + 3, 0, 0};
    rocket->UpdateTransform();
    EXPECT_FLOAT_EQ(rocket->GetX(), x);
    rocket->ball_generator.ball_need_exist_in_trajectory = false;
    // Violet is left out of these two colours on purpose: when it turns up further down, it can
    // only have come from the network's queue.
    rocket->ball_generator.SetBalls({BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN});
    rocket->InitBalls();
    EXPECT_TRUE(rocket->cur_ball && rocket->next_ball);
    // Taking the ball leaves the top place empty until PushBall fills the pair up again.
    Ball* first = rocket->ExtractPrimaryBall();
    EXPECT_NE(first, nullptr);
    EXPECT_FALSE(rocket->cur_ball);
    rocket->PushBall();
    EXPECT_TRUE(rocket->cur_ball && rocket->next_ball);
    // In a duel with a real opponent the network's queue comes first.
    Connector* net = Connector::instance();
    // A non-zero game id marks a running network game. The connector is shared by the whole
    // process, so the id is set back to 0 at the end of the test.
    net->gameId = 8;
    net->rocketEnemyQueue = {BALL_TYPE::COLOR5_VIOLET};
    EXPECT_EQ(rocket->GenerateNextBall(), BALL_TYPE::COLOR5_VIOLET);
    // The ball is taken off the queue and not just looked at. With the queue empty the next draw
    // falls back to the launcher's own generator.
    EXPECT_TRUE(net->rocketEnemyQueue.empty());
    const BALL_TYPE own = rocket->GenerateNextBall();
    EXPECT_TRUE(own == BALL_TYPE::COLOR1_BLUE || own == BALL_TYPE::COLOR2_GREEN);
    net->gameId = 0;
}

TEST_F(EnemyLauncher, FindTargetsKeepsTheDrawnNumberTakenFromTheBest) {
    struct Case {
        AIRange real, fake;
        int listed, kept;
        bool onlyBest;
    };
    // Fake targets never add to the number kept: {2, 2} real and {3, 3} fake out of 6 runs still
    // keep 2, and no real targets keep none. A list shorter than the draw caps it, so 3 wanted out
    // of 2 gives 2. Only in the rows with real and fake targets together may a kept run come from
    // beyond the first ones.
    const Case cases[] = {
        {{2, 2}, {0, 0}, 5, 2, true}, {{0, 0}, {2, 2}, 5, 0, true},  {{3, 3}, {0, 0}, 2, 2, true},
        {{1, 4}, {0, 2}, 0, 0, true}, {{2, 2}, {3, 3}, 6, 2, false}, {{4, 4}, {3, 3}, 5, 4, false},
    };
    for (const Case& c : cases) {
        AIBotParams p = Quiet();
        p.realTargetsRange = c.real;
        p.fakeTarget = c.fake;
        rocket->botParams = p;
        // The choice is random, so each row is tried with twenty seeds. The expected count holds
        // for all of them because the real range has equal ends, or the list is empty.
        for (int seed = 0; seed < 20; ++seed) {
            Random::InitState(static_cast<uint32_t>(seed));
            const std::vector<TutorialBase::BallsSeq> kept = rocket->FindTargets(Runs(c.listed));
            ASSERT_EQ(static_cast<int>(kept.size()), c.kept) << c.listed << " " << seed;
            std::set<int> ids;
            for (const TutorialBase::BallsSeq& run : kept) {
                ids.insert(run.data);
                // The data is the place in the list, so staying below the kept count means exactly
                // the first entries: with 2 kept, only 0 and 1 pass.
                if (c.onlyBest) {
                    EXPECT_LT(run.data, c.kept);
                }
            }
            // A set drops repeats, so it is as large as the result only if each run was kept once.
            EXPECT_EQ(static_cast<int>(ids.size()), c.kept) << "no run twice";
        }
    }
}

TEST_F(EnemyLauncher, NegativeDrawnPausesAreNoPause) {
    // Three frames are 0.05 s, far less than the pause of 1 s. The launcher can have left x 0 by
    // then only if the pause was skipped.
    for (const float pause : {-1.0f, 1.0f}) {
        AIBotParams p = Quiet();
        p.afterShotPause = {pause, pause};
        rocket->botParams = p;
        rocket->SetDirectlyTo(Vec3{0, 0, 0}, 0);
        rocket->saveTargetPos = Vec3{3, 0, 0};
        rocket->saveXOffset = 0;
        // The handle goes into the launcher's own field, as the test starts the routine itself.
        // Targeting must count as under way during the pause as well as during the move, and
        // breaking it must end either.
        rocket->emulMoveCorotune = rocket->StartRoutine(rocket->PlayerMoveEmulate(true));
        for (int i = 0; i < 3; ++i)
            Engine::StepFrame(kFrame);
        EXPECT_EQ(rocket->GetX() > 0, pause < 0) << pause;
        EXPECT_TRUE(rocket->IsTargeting());
        rocket->BreakTargeting();
        EXPECT_FALSE(rocket->IsTargeting());
    }
}

TEST_F(EnemyLauncher, MovesUnderAThousandthAreSkippedAndLongOnesTakeTheLongestTime) {
    rocket->SetDirectlyTo(Vec3{0, 0, 0}, 0);
    // This is the cap on the length of a move, in seconds, that the long move further down runs
    // into.
    rocket->maxTimeToTargeting = 1;
    // The distance of 0.0005 is under the threshold, so the routine ends inside StartRoutine: its
    // handle is already finished before a frame is stepped.
    const RoutineHandle tiny = rocket->StartRoutine(rocket->BotMoveEmulate(0.0005f, 0, 1, Ease::Linear));
    EXPECT_FALSE(tiny.IsRunning());
    EXPECT_FALSE(rocket->IsTweeningTransform());
    rocket->StartMoveTweener(0, 0.0009f, 1, 1, Ease::Linear);
    EXPECT_FALSE(rocket->IsTweeningTransform()) << "the offset counts in the distance";

    // Five units at one unit a second would take five seconds; the move is sped up to one.
    const RoutineHandle far = rocket->StartRoutine(rocket->BotMoveEmulate(5, 0, 1, Ease::Linear));
    EXPECT_TRUE(rocket->IsTweeningTransform());
    const float took = Until([&] { return !far.IsRunning(); }, 3);
    EXPECT_NEAR(took, 1, 3 * kFrame);
    EXPECT_NEAR(rocket->GetX(), 5, 1e-4f);

    // The direct slide takes distance over speed when that is shorter, and goes to the target's x
    // whatever the offset.
    rocket->StartMoveTweener(4, 0.5f, 2, 1, Ease::Linear);
    const float slide = Until([&] { return !rocket->IsTweeningTransform(); }, 3);
    // The launcher stands at 5, and the distance counted is 5 - (4 + 0.5) = 0.5. At speed 2 that
    // takes 0.25 s, under the cap of 1 s. Leaving the offset out would give 0.5 s, yet the end
    // point is still 4 and not 4.5.
    EXPECT_NEAR(slide, 0.25f, 3 * kFrame);
    EXPECT_NEAR(rocket->GetX(), 4, 1e-4f);
}

TEST_F(EnemyLauncher, NoisyMovesAreSteppedAndEndWithinAThousandth) {
    struct Case {
        AIRange spread, stopPeriod, stopPause;
        float filter;
    };
    // The second row is the hard one: its spread reaches down to -3, as much as the speed of 3
    // passed below, and the move must still neither turn back nor stall for good.
    const Case cases[] = {
        {{0.2f, 1.5f}, {0, 0}, {0, 0}, 0.5f},
        {{-3, 1}, {0.2f, 0.4f}, {0.1f, 0.2f}, 2},
        {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.3f, 0.3f}, 0.1f},
    };
    for (const Case& c : cases) {
        AIBotParams p = Quiet();
        p.moveSpeedSpread = c.spread;
        p.randomStopPeriod = c.stopPeriod;
        p.randomStopPause = c.stopPause;
        p.speedSpreadFilter = c.filter;
        rocket->botParams = p;
        // From -3 to 3.2 there are 6.2 units, slightly more than two seconds' way at speed 3, so
        // the cap matters here too.
        rocket->maxTimeToTargeting = 2;
        rocket->SetDirectlyTo(Vec3{-3, 0, 0}, 0);
        const RoutineHandle move = rocket->StartRoutine(rocket->BotMoveEmulate(3.2f, 0, 3, Ease::Linear));
        EXPECT_TRUE(rocket->emulateMoveInProgress);
        EXPECT_FALSE(Tweens::IsTweening(&rocket->transform())) << "stepped, not tweened";
        float last = rocket->GetX();
        bool forward = true;
        // The condition doubles as a probe: on every frame it compares x with the frame before, so
        // a single backward step clears the flag for good.
        const float took = Until(
            [&] {
                forward = forward && rocket->GetX() >= last;
                last = rocket->GetX();
                return !move.IsRunning();
            },
            20);
        // The 20 s are a limit against a move that never ends, not the expected time, since random
        // stops may stretch it.
        ASSERT_GE(took, 0);
        EXPECT_TRUE(forward);
        EXPECT_LE(std::fabs(rocket->GetX() - 3.2f), 0.001f);
        EXPECT_FALSE(rocket->emulateMoveInProgress);
        EXPECT_FALSE(rocket->IsTweeningTransform());
    }
}

TEST_F(EnemyLauncher, ANewAimStopsAHalfDoneSteppedMove) {
    AIBotParams p = Quiet();
    p.moveSpeed = {1, 1};
    p.moveSpeedSpread = {0.1f, 0.2f};
    rocket->botParams = p;
    rocket->SetDirectlyTo(Vec3{-3, 0, 0}, 0);
    rocket->StartTargeting(Vec3{3, 0, 0}, 0, true);
    // Ten frames are a sixth of a second. At about one unit a second the launcher has barely begun
    // its six units, so the move is surely still running.
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(kFrame);
    ASSERT_TRUE(rocket->emulateMoveInProgress);
    // Aimed again where it stands: nothing to move, and the old move is over.
    rocket->StartTargeting(rocket->transform().position(), 0, true);
    // An aim at the present position has no distance to cover, so it ends quickly. The flag below
    // would stay set if the interrupted move were dropped without clearing it.
    ASSERT_GE(Until([&] { return !rocket->IsTargeting(); }, 2), 0);
    EXPECT_FALSE(rocket->emulateMoveInProgress);
    // Had the first aim gone on, the launcher would be heading for 3; it is still near its start
    // at -3.
    EXPECT_LT(rocket->GetX(), 0);
}

TEST_F(EnemyLauncher, FakeAimsSwapOnlyForRunsOfTheNextBallsColour) {
    struct Case {
        BALL_TYPE run;
        int swaps;
    };
    const BALL_TYPE cur = BALL_TYPE::COLOR1_BLUE, next = BALL_TYPE::COLOR3_RED;
    // A swap has a point only if it brings the run's colour to the top. Blue is there already and
    // green is neither of the pair, so both leave the counter at 0, while red, the next ball, gets
    // all three drawn swaps.
    for (const Case c : {Case{next, 3}, Case{cur, 0}, Case{BALL_TYPE::COLOR2_GREEN, 0}}) {
        AIBotParams p = Quiet();
        p.swapBallsCount = {3, 3};
        rocket->botParams = p;
        rocket->UpdateBalls(Ball::Create(cur), Ball::Create(next), false);
        // Cleared after the pair is set, so that only the swaps of this aim are counted.
        rocket->swapBallCounter = 0;
        TutorialBase::BallsSeq run;
        // Far to the right: the aim is kept a radius inside the play zone.
        for (int i = 0; i < 3; ++i)
            run.balls.emplace_back(BallWorld::ChainBall(c.run, Vec3{20.0f + i, 0, 0}));
        const RoutineHandle aim = rocket->StartRoutine(rocket->FakeTargetingEmulate(run, {cur, next}));
        ASSERT_GE(Until([&] { return !aim.IsRunning(); }, 10), 0);
        EXPECT_EQ(rocket->swapBallCounter, c.swaps) << static_cast<int>(c.run);
        EXPECT_NEAR(rocket->GetX(), 7 - Ball::RADIUS(), 1e-3f);
    }
}

TEST_F(EnemyLauncher, ThePersonalityIsDrawnFromThePoolAndKeptUntilAFirstGame) {
    EnemyAI* ai = GameObject::Create("Duel")->AddComponent<EnemyAI>();
    AIBotParams a = Quiet(), b = Quiet();
    // The turn pause serves as a label here: 11 and 22 tell which of the two personalities was
    // drawn.
    a.botTurnPause = 11;
    b.botTurnPause = 22;
    ai->botParams = {a, b};
    // This flag is global state, so its value is saved and put back after the loop.
    const bool first = States::net_create_game.firstGame;
    std::set<float> drawn;
    for (int seed = 0; seed < 12; ++seed) {
        Random::InitState(static_cast<uint32_t>(seed));
        States::net_create_game.firstGame = true;
        rocket->botParams.reset();
        rocket->InitBot();
        ASSERT_TRUE(rocket->isBotRocket());
        drawn.insert(rocket->botParams->botTurnPause);
        const float kept = rocket->botParams->botTurnPause;
        // With the flag off, InitBot must bring back the personality held from the earlier draw,
        // although the launcher's own copy is cleared before each game.
        States::net_create_game.firstGame = false;
        for (int game = 0; game < 3; ++game) {
            rocket->botParams.reset();
            rocket->InitBot();
            EXPECT_EQ(rocket->botParams->botTurnPause, kept);
        }
    }
    // Equality of the sets asks for two things: both personalities came up within the twelve
    // seeds, and nothing else did.
    EXPECT_EQ(drawn, (std::set<float>{11, 22}));
    States::net_create_game.firstGame = first;
}

// A fake aim at a run of the next ball's colour swaps the pair; the approach then puts the ball it
// meant to fire back on top before it moves to the aim.
TEST(EnemyLauncherApproach, FakeAimsSwapAndTheBallToFireGoesBackOnTop) {
    Random::InitState(99);
    LauncherFixture f;
    f.trains.AddTrain("RRBG", 10);
    GameObject* go = Resources::Instantiate(LauncherTemplates::kEnemyRocket, Vec3{15, 5, 0});
    auto* rocket = go->GetComponent<DuelEnemyRocketSlide>();
    rocket->Init();
    f.manager->CollectRockets();
    ASSERT_EQ(f.manager->GetRocket(false), rocket);
    // One frame lets the level take in the new train before its runs are looked up.
    f.Step();
    AIBotParams p;
    p.moveSpeed = {4, 4};
    // One real target and no fake one leave just the best run to aim at, which makes the number of
    // swaps predictable.
    p.realTargetsRange = {1, 1};
    p.fakeTarget = {0, 0};
    p.swapBallsCount = {1, 1};
    for (AIRange* pause : {&p.afterShotPause, &p.tartgetingPause, &p.afterFakeTargetPause,
                           &p.afterTargetPause, &p.swapBallsPause, &p.afterSwapPause})
        *pause = {-1, -1};
    rocket->botParams = p;
    rocket->UpdateBalls(Ball::Create(BALL_TYPE::COLOR2_GREEN), Ball::Create(BALL_TYPE::COLOR3_RED), false);
    rocket->swapBallCounter = 0;
    ASSERT_FALSE(TutorialBase::GetBallSequences(false).empty()) << "the opponent sees the chain";
    rocket->saveTargetPos = Vec3{12, 0, 0};
    rocket->saveXOffset = 0;
    // Called with false, the routine makes its fake aim first and goes to the saved target
    // afterwards.
    rocket->emulMoveCorotune = rocket->StartRoutine(rocket->PlayerMoveEmulate(false));
    // Ten seconds at most, so a routine that hangs fails the checks below and does not block the
    // run.
    for (int i = 0; i < 60 * 10 && rocket->emulMoveCorotune.IsRunning(); ++i)
        f.Step();
    EXPECT_FALSE(rocket->IsTargeting());
    // The red pair scores highest (the most balls of a launcher colour): aimed at, and red is the
    // next ball, so the pair swapped there; green went back on top afterwards.
    EXPECT_EQ(rocket->swapBallCounter, 2);
    EXPECT_EQ(rocket->cur_ball->type, BALL_TYPE::COLOR2_GREEN);
    EXPECT_NEAR(rocket->GetX(), 12, 1e-4f);
}

// Idle moves in the player's turn of a bot game: toward the player's launcher, or a drawn length
// toward the middle; the opponent's turn stops them.
TEST(EnemyLauncherApproach, IdleMovesGoToThePlayerOrTowardTheMiddle) {
    struct Case {
        int toPlayerProc;
        float lo, hi;
    };
    // A chance of 100 always picks the player's launcher and -1 never does. In the second row the
    // move starts at 25 and has a drawn length of exactly 3, so it ends at 22.
    for (const Case c : {Case{100, 14, 16}, Case{-1, 22, 22}}) {
        Random::InitState(5);
        LauncherFixture f;
        GameObject* go = Resources::Instantiate(LauncherTemplates::kEnemyRocket, Vec3{15, 5, 0});
        auto* rocket = go->GetComponent<DuelEnemyRocketSlide>();
        rocket->Init();
        f.manager->CollectRockets();
        rocket->SetDirectlyTo(Vec3{25, 0, 0}, 0);
        AIBotParams p;
        // A single move lets the routine finish by itself, so the place it stops at can be
        // checked.
        p.ildeMaxMoveCount = {1, 1};
        p.idleMovePause = {-1, -1};
        p.idleMoveOffset = {3, 3};
        p.idleMoveToPlayerProc = c.toPlayerProc;
        // The personality held from the last game.
        DuelEnemyRocketSlide::oldBotParams = p;
        const bool first = States::net_create_game.firstGame;
        // With the flag off, InitBot takes the held personality set above and needs no pool to
        // draw from. The flag is put back right after the call, before a failing check can leave
        // the test.
        States::net_create_game.firstGame = false;
        Connector* net = Connector::instance();
        net->gameId = 5;
        net->botGame = true;
        rocket->InitBot();
        States::net_create_game.firstGame = first;
        ASSERT_TRUE(rocket->isBotRocket());
        LogicEvents::OnChangePlayer.Raise(true);
        EXPECT_TRUE(rocket->idleMove.IsRunning());
        for (int i = 0; i < 60 * 3 && rocket->idleMove.IsRunning(); ++i)
            f.Step();
        EXPECT_FALSE(rocket->idleMove.IsRunning());
        EXPECT_GE(rocket->GetX(), c.lo - 1e-3f) << c.toPlayerProc;
        EXPECT_LE(rocket->GetX(), c.hi + 1e-3f) << c.toPlayerProc;
        // The first routine has run out, so a new turn of the player must start another; this one
        // is cut off while still running.
        LogicEvents::OnChangePlayer.Raise(true);
        EXPECT_TRUE(rocket->idleMove.IsRunning());
        LogicEvents::OnChangePlayer.Raise(false);
        EXPECT_FALSE(rocket->idleMove.IsRunning()) << "the opponent's turn stops the wandering";
        // There is no fixture to tidy up here, so the shared connector and the held personality
        // are reset by hand, also for the second row.
        net->gameId = 0;
        net->botGame = false;
        DuelEnemyRocketSlide::oldBotParams.reset();
    }
}

// The turning launcher faces its target about the vertical axis at its turning speed.
TEST(DuelEnemyRocketTurn, TurnsToFaceTheTargetAtItsSpeed) {
    InputWorld world;
    BallWorld balls;
    auto* rocket = GameObject::Create("Turning")->AddComponent<DuelEnemyRocket>();
    rocket->Init();
    EXPECT_FALSE(rocket->player_control);
    rocket->rotateSpeed = 90;
    // A fresh object faces along z, so a target on the x axis is a quarter turn away: 90 degrees
    // at 90 a second, one second.
    rocket->TargetTo(Vec3{1, 0, 0});
    EXPECT_TRUE(rocket->IsTargeting());
    float t = 0;
    for (; t < 3 && rocket->IsTargeting(); t += kFrame)
        Engine::StepFrame(kFrame);
    EXPECT_NEAR(t, 1, 3 * kFrame) << "ninety degrees at ninety a second";
    EXPECT_NEAR(rocket->transform().eulerAngles().y, 90, 0.01f);
    // Farther out but in the same direction. Only the angle counts, so there is nothing left to
    // turn.
    rocket->TargetTo(Vec3{5, 0, 0});
    EXPECT_FALSE(rocket->IsTargeting()) << "already facing it";
}

} // namespace
} // namespace bd
