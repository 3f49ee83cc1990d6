// The duel opponent's driver on the sandbox level: the player's shots are scripted through its
// launcher, the opponent's are played by the driver.
#include "duel/ai/EnemyAI.h"

#include "bd/SourceDir.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "editor/AIBonusParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bd {
namespace {

// One step of play in seconds; the tests multiply frame counts by it to compare them with pauses.
constexpr float kFrame = 1.0f / 60;

// Lists the balls train by train, and is empty when there is no train manager. The pointers are
// plain ones, so a list is good only until balls leave the chains.
std::vector<Ball*> ChainBalls() {
    std::vector<Ball*> out;
    if (!TrainManager::instance) return out;
    for (const Train* train : TrainManager::instance->trains)
        for (Ball* b : train->GetWagonBalls())
            out.push_back(b);
    return out;
}

// Here the driver stays in and plays the opponent's turns by itself. The tests bring it to a
// certain moment, change something under it and check how the next step copes.
class EnemyAIPlay : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(12345);
        ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
        duel = DuelComponent::instance.get();
        ASSERT_TRUE(duel && duel->system);
        ai = duel->gameObject()->GetComponent<EnemyAI>();
        // The driver sits on the duel's own object, and it must be the one the duel refers to, or
        // the tests would be changing an idle copy.
        ASSERT_TRUE(ai && duel->ai.get() == ai);
        player = RocketManager::instance()->GetRocket(true);
        enemy = ai->enemy_rocket.get();
        ASSERT_TRUE(player && enemy);
        // The launcher is taken from the driver; this confirms that the manager hands out the same
        // one for the opponent.
        EXPECT_EQ(RocketManager::instance()->GetRocket(false), enemy);
    }

    // The player's turn, its shots fired as soon as the launcher lets it, until the opponent's
    // turn begins.
    void PlayerTurn() {
        // Must be called on the player's turn, otherwise it stops here without firing.
        ASSERT_TRUE(duel->is_current_player);
        ASSERT_TRUE(GameRun::RunUntil(
            [&] {
                // The firing happens inside the wait's condition. It answers false even after a
                // shot, so the wait goes on through all the player's shots and ends only when the
                // side has changed.
                if (!duel->is_current_player) return true;
                if (player->IsReadyFire() && player->cur_ball && !duel->wait_ball_shot_end &&
                    !duel->old_wait_scene && !Rocket::disable_player_fire)
                    player->TryFire();
                return false;
            },
            30))
            << run.Problems();
    }

    // Frames until the driver fires; false when it does not within `seconds`.
    bool UntilEnemyFires(float seconds) {
        // The wait stops while the ball is still in the air, which leaves the test free to disturb
        // the flight.
        return GameRun::RunUntil([&] { return static_cast<bool>(ai->fired_ball); }, seconds);
    }

    GameRun run;
    DuelComponent* duel = nullptr;
    EnemyAI* ai = nullptr;
    Rocket* player = nullptr;
    DuelEnemyRocketSlide* enemy = nullptr;
};

TEST_F(EnemyAIPlay, FirstShotWaitsTheTurnPauseAndEveryShotAimsAtLeastTheAimingTime) {
    // Two shots in one turn are needed: the first waits for the turn pause, the second only for
    // its aiming time.
    duel->system->enemy.step_count = 2;
    // Quick flights: both shots land before the chains reach the hole.
    enemy->firedBallSpeed = 20;
    PlayerTurn();
    ASSERT_FALSE(duel->is_current_player);
    EXPECT_EQ(Rocket::current.get(), enemy);
    int frame = 0;
    std::vector<int> fired;
    std::vector<int> aimed;
    bool hadTarget = false;
    EventSubscription shots = LogicEvents::OnBallFired.Add([&](Ball*, bool is_player) {
        // The event comes inside StepFrame, before the frame number goes up, so a shot is recorded
        // one lower than the step it happened in.
        if (!is_player) fired.push_back(frame);
    });
    while (fired.size() < 2 && frame < 60 * 30 && !duel->is_current_player && KobkobLevel::IsPlaying()) {
        Engine::StepFrame(kFrame);
        ++frame;
        const bool hasTarget = static_cast<bool>(ai->target_ball);
        // Marks the frame in which a target appears after there was none. A target held for many
        // frames is noted once, and one seen while a ball flies is left out.
        if (hasTarget && !hadTarget && !ai->fired_ball) aimed.push_back(frame);
        hadTarget = hasTarget;
    }
    ASSERT_EQ(fired.size(), 2u) << run.Problems();
    // The recorded number is one frame short of the real time, so this check is slightly strict.
    // The small allowance is for rounding.
    EXPECT_GE(fired[0] * kFrame, ai->firstTurnPause - 1e-3f);
    ASSERT_GE(aimed.size(), 2u);
    // Each shot's aim starts when its target is chosen; the last choice before each shot counts.
    for (int shot : fired) {
        // Aims given up earlier are passed over, since a new target starts the aiming time again.
        int start = -1;
        for (int a : aimed)
            if (a <= shot) start = a;
        ASSERT_GE(start, 0);
        // The added 1 makes up for the shot's number being one low. A target noted at 100 and a
        // shot recorded at 129 are 30 frames apart, or half a second.
        EXPECT_GE((shot - start + 1) * kFrame, ai->turnPause - 1e-3f) << "shot at frame " << shot;
    }
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(EnemyAIPlay, TheDriverHoldsACalmAndARestlessPersonality) {
    ASSERT_EQ(ai->botParams.size(), 2u);
    // A default set of parameters serves as the outer limits for both personalities.
    const AIBotParams defaults;
    // Besides staying inside the limits, a range must not be turned round, with its minimum above
    // its maximum.
    const auto within = [](const AIRange& r, const AIRange& d) {
        return r.min >= d.min && r.max <= d.max && r.min <= r.max;
    };
    for (const AIBotParams& p : ai->botParams) {
        EXPECT_TRUE(within(p.moveSpeed, defaults.moveSpeed));
        EXPECT_TRUE(within(p.realTargetsRange, defaults.realTargetsRange));
        EXPECT_TRUE(within(p.fakeTarget, defaults.fakeTarget));
        EXPECT_TRUE(within(p.afterShotPause, defaults.afterShotPause));
        EXPECT_TRUE(within(p.afterTargetPause, defaults.afterTargetPause));
        EXPECT_TRUE(within(p.ildeMaxMoveCount, defaults.ildeMaxMoveCount));
        EXPECT_TRUE(within(p.idleMoveSpeed, defaults.idleMoveSpeed));
    }
    // The order in the list matters: the calm personality is first, the restless one second, with
    // more idle moves and a higher speed.
    EXPECT_LT(ai->botParams[0].ildeMaxMoveCount.max, ai->botParams[1].ildeMaxMoveCount.max);
    EXPECT_LT(ai->botParams[0].moveSpeed.max, ai->botParams[1].moveSpeed.max);
}

TEST_F(EnemyAIPlay, TargetOutOfRangeIsGivenUpAndFiveGiveUpsPickARandomReachableBall) {
    const std::vector<Ball*> chain = ChainBalls();
    ASSERT_FALSE(chain.empty());
    Ball* ball = chain.front();
    // Kept so that the real range can be put back before the second half, which needs reachable
    // balls.
    const float minX = enemy->min_x, maxX = enemy->max_x;
    // The launcher's range is moved far away from the ball: every aiming step gives it up.
    enemy->min_x = enemy->max_x = ball->transform().position().x + 100;
    // Each pass sets the same target by hand and lets one aiming step drop it. The count of
    // give-ups goes 1, 2, 3 and so on, and the ball may still be chosen at the start of each pass
    // because the limit is not reached yet.
    for (int i = 1; i <= ai->oneTargetTryCount; ++i) {
        EXPECT_TRUE(ai->CanTargetTo(ball));
        ai->target_ball = ball;
        ai->turn_time = 1;
        EXPECT_TRUE(ai->ProceedTargeting());
        EXPECT_FALSE(ai->target_ball);
        EXPECT_TRUE(ai->last_lost_target_ball == ball);
        EXPECT_EQ(ai->last_lost_target_ball_try_count, i);
    }
    // The count now equals the limit, so the ball is refused.
    EXPECT_FALSE(ai->CanTargetTo(ball));
    enemy->min_x = minX;
    enemy->max_x = maxX;

    // The search's own answer, given up five times, gives way to a random reachable ball.
    std::optional<BestBallFinder::Result> best = ai->ball_finder->FindBestBall(false);
    // The search needs an answer of its own first, as that is the ball to be refused below.
    ASSERT_TRUE(best && best->HasTarget());
    Ball* refused = best->target_ball.get();
    // The random pick may land on the refused ball too; over a few picks it does not always.
    bool other = false;
    for (int pick = 0; pick < 5; ++pick) {
        // An aiming step changes the driver's memory, so each pick starts again from the state in
        // which this ball was given up to the limit.
        ai->target_ball.reset();
        ai->last_lost_target_ball = refused;
        ai->last_lost_target_ball_try_count = ai->oneTargetTryCount;
        EXPECT_TRUE(ai->ProceedTargeting());
        Ball* chosen = ai->target_ball.get();
        ASSERT_NE(chosen, nullptr);
        // A random pick must still respect the launcher's range.
        EXPECT_TRUE(enemy->IsBallReached(chosen));
        other = other || chosen != refused;
    }
    EXPECT_TRUE(other);
}

TEST_F(EnemyAIPlay, TargetGoneInFlightDestroysTheBallAndEndsTheShot) {
    PlayerTurn();
    ASSERT_TRUE(UntilEnemyFires(20)) << run.Problems();
    // Followed through a reference: a ball the pool does not take back is gone, not dangling.
    const Ref<Ball> shot(ai->fired_ball.get());
    ASSERT_TRUE(shot);
    // Taken while the shot is in the air, so a ball joining a chain afterwards would show as one
    // more.
    const size_t before = ChainBalls().size();
    int insertions = 0;
    EventSubscription inserted =
        LogicEvents::OnBallInsertionStart.Add([&](Ball*, bool, bool) { ++insertions; });
    // The target leaves the field for the pool, as a collapsed ball does.
    Ball* decoy = Ball::Create(BALL_TYPE::COLOR1_BLUE);
    // Placed just below the shot, so the target is close by when it is destroyed.
    decoy->transform().SetPosition(shot->transform().position() + Vec3{0, -3, 0});
    ai->target_ball = decoy;
    decoy->DestroyBall(false);
    // Cleared by hand, so that if it is up again after the next step, that step raised it.
    duel->wait_ball_shot_end = false;
    Engine::StepFrame(kFrame);
    EXPECT_FALSE(ai->fired_ball);
    ASSERT_TRUE(shot) << "the fired ball went back to the pool";
    EXPECT_FALSE(shot->IsLive()) << "the fired ball went back to the pool";
    EXPECT_FALSE(ai->target_ball);
    // Either flag will do, because both belong to the wait that follows a shot.
    EXPECT_TRUE(duel->wait_ball_shot_end || duel->old_wait_scene) << "the shot ended";
    // The lost shot must leave the chains untouched: no insertion is begun and the number of balls
    // stays the same.
    EXPECT_EQ(insertions, 0);
    EXPECT_EQ(ChainBalls().size(), before);
}

TEST_F(EnemyAIPlay, AFiredBallTakenAwayEndsItsShotWithoutAnother) {
    PlayerTurn();
    ASSERT_TRUE(UntilEnemyFires(20)) << run.Problems();
    int fired = 0;
    // Subscribed after the driver has fired, so its own shot is not counted and 0 means that no
    // second one came.
    EventSubscription shots = LogicEvents::OnBallFired.Add([&](Ball*, bool) { ++fired; });
    // The ball itself is taken away here, not its target as in the test before.
    ai->fired_ball->DestroyBall(false);
    duel->wait_ball_shot_end = false;
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(duel->wait_ball_shot_end || duel->old_wait_scene) << "the shot ended";
    EXPECT_EQ(fired, 0);
    // Ending the shot also reloads the launcher, so the opponent is not left without a ball.
    EXPECT_TRUE(enemy->cur_ball) << "the launcher was refilled";
}

TEST_F(EnemyAIPlay, TheCurrentBallGoesOnTopOnlyWhenTheLauncherMaySwap) {
    struct Case {
        bool swapDisabled;
        bool firstOnTop;
    };
    // Blue is loaded first and red second, while red is wanted. With swapping allowed red comes on
    // top; with it disabled blue has to stay and be fired.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Set before the launcher is loaded and the swap is asked for, as the flags decide whether
        // it may happen.
        enemy->disableFlags = c.swapDisabled ? DISABLE_FLAGS::SWAP : DISABLE_FLAGS::NONE;
        enemy->UpdateBalls(Ball::Create(BALL_TYPE::COLOR1_BLUE), Ball::Create(BALL_TYPE::COLOR3_RED), false);
        BestBallFinder::Result wanted;
        wanted.ball_type_to_fire = BALL_TYPE::COLOR3_RED;
        ai->TryChangeRocketBalls(wanted);
        const BALL_TYPE top = c.firstOnTop ? BALL_TYPE::COLOR1_BLUE : BALL_TYPE::COLOR3_RED;
        ASSERT_TRUE(enemy->cur_ball);
        EXPECT_EQ(enemy->cur_ball->type, top) << c.swapDisabled;
        int fired = 0;
        BALL_TYPE firedType = BALL_TYPE::NONE;
        EventSubscription shots = LogicEvents::OnBallFired.Add([&](Ball* b, bool is_player) {
            // The event must name the opponent as the one who fired.
            EXPECT_FALSE(is_player);
            ++fired;
            firedType = b->type;
        });
        ai->FireBall();
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(firedType, top);
        // Ends the flight, so that the next case does not start with a ball still in the air.
        ai->InterruptFly(true);
    }
}

TEST_F(EnemyAIPlay, FiringWithoutACurrentBallRaisesNoShotAndEndsIt) {
    // Empties the launcher, so that FireBall finds nothing to send off.
    enemy->ClearBalls(true, false, false);
    int fired = 0;
    EventSubscription shots = LogicEvents::OnBallFired.Add([&](Ball*, bool) { ++fired; });
    // Lowered first, so that finding it raised afterwards shows that the call itself ended the
    // shot.
    duel->wait_ball_shot_end = false;
    ai->FireBall();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(duel->wait_ball_shot_end);
    EXPECT_TRUE(enemy->cur_ball) << "the shot's end refilled the launcher";
}

TEST_F(EnemyAIPlay, TargetGoneInTheFinalApproachNeverMovesTheLauncherOffTheField) {
    PlayerTurn();
    // Waits for the second stage of aiming with a target chosen and nothing fired yet, the moment
    // when the launcher is closing in on its target.
    ASSERT_TRUE(
        GameRun::RunUntil([&] { return ai->second_targeting && ai->target_ball && !ai->fired_ball; }, 20))
        << run.Problems();
    // The target goes to the pool, which parks its balls far outside the field.
    Ball* decoy = Ball::Create(BALL_TYPE::COLOR1_BLUE);
    // Far off to the side at the launcher's own height: a launcher that followed it would leave
    // the field at once.
    decoy->transform().SetPosition(Vec3{200, enemy->transform().position().y, 0});
    ai->target_ball = decoy;
    decoy->DestroyBall(false);
    const Rect zone = BaseLevel::instance->playZoneRect;
    const float expand = GamePrefs::instance()->ADD_ROCKET_X_EXPAND;
    // Gathered over the frames up to the shot, so a single moment outside fails the test even if
    // the launcher comes back.
    bool inside = true;
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            const float x = enemy->GetX();
            // The launcher may go past the play zone by the configured margin on either side, and
            // no further.
            inside = inside && x >= zone.xMin() - expand && x <= zone.xMax() + expand;
            return static_cast<bool>(ai->fired_ball);
        },
        20))
        << run.Problems();
    EXPECT_TRUE(inside);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(EnemyAIPlay, ShotsWaitUntilBothBonusesOfTheTurnHaveLanded) {
    AIBonuses* bonuses = ai->bonuses.get();
    ASSERT_NE(bonuses, nullptr);
    // Both slots are filled with a period of 1, so that both bonuses are due in the opponent's
    // first turn. The level itself sets only the first slot, with a period of 3.
    for (std::optional<AIBonusParams>* slot : {&bonuses->bonus1, &bonuses->bonus2}) {
        *slot = AIBonusParams{};
        (*slot)->period = 1;
        (*slot)->value = 3;
    }
    bonuses->bonus1->bonus = BONUS::ATTACK;
    bonuses->bonus2->bonus = BONUS::LIFE;
    // Called after the slots are filled, so that the new bonuses are taken up.
    bonuses->InitBonuses();
    enemy->firedBallSpeed = 20;
    // Read before the turn, as the attack bonus is expected to lower it.
    const int life = duel->system->player.rpg_params.life;
    PlayerTurn();
    // The bonuses must already be at work when the opponent's turn begins, or the wait below would
    // show nothing.
    ASSERT_TRUE(bonuses->IsBusy());
    int frame = 0, idle = -1, fired = -1;
    while (fired < 0 && frame < 60 * 20 && KobkobLevel::IsPlaying()) {
        Engine::StepFrame(kFrame);
        ++frame;
        // Keeps the first frame in which the bonuses are done. The shot has to come in a later
        // frame, not in the same one.
        if (idle < 0 && !bonuses->IsBusy()) idle = frame;
        if (ai->fired_ball) fired = frame;
    }
    ASSERT_GE(idle, 0);
    ASSERT_GE(fired, 0) << run.Problems();
    EXPECT_GT(fired, idle);
    EXPECT_GE(idle * kFrame, bonuses->minimumPause) << "the second came a pause after the first";
    EXPECT_LT(duel->system->player.rpg_params.life, life) << "the attack landed on the player";
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(EnemyAIPlay, ThePlayersTurnSendsTheLauncherBackToTheMiddle) {
    // Starts from the left end of the range, so the way back to the middle is a real move.
    enemy->SetDirectlyTo(Vec3{enemy->min_x, 0, 0}, 0);
    ai->OnFinshTurns();
    // The slide is expected to take no longer than the launcher's maximum time; the extra tenth of
    // a second is a margin.
    GameRun::Run(enemy->maxTimeToTargeting + 0.1f);
    EXPECT_NEAR(enemy->GetX(), BaseLevel::instance->playZoneRect.center().x, 1e-3f);
}

// The lead point of a moving target: k = v (ball x - launcher x) / (s - v) along the road, v the
// train's speed times the road's x direction, s the launcher's slide speed.
TEST_F(EnemyAIPlay, AMovingTargetIsLedAlongItsRoad) {
    const TrainManager* trains = TrainManager::instance.get();
    ASSERT_NE(trains, nullptr);
    Ball* ball = nullptr;
    Train* train = nullptr;
    // Takes the first ball whose road runs mostly sideways. On a steep stretch the speed along x
    // would be close to zero and there would be hardly any lead to measure, and the last check
    // divides by this direction.
    for (Train* t : trains->trains)
        for (Ball* b : t->GetWagonBalls())
            if (!ball && std::fabs(b->RoadDirection().x) > 0.5f) {
                ball = b;
                train = t;
            }
    ASSERT_NE(ball, nullptr) << "a ball on a stretch of road running sideways";
    const Vec3 pos = ball->transform().position();
    const Vec3 dir = ball->RoadDirection();
    struct Case {
        float speed, launcherDx, slide;
    };
    // On a road running straight along x the first case gives 0.5 * 2 / (3 - 0.5) = 0.4 ahead of
    // the ball, and the second, with the launcher on the other side, gives -0.4. The last has a
    // launcher slower than the ball: 0.8 * -3 / (0.5 - 0.8) = 8.
    for (const Case c : {Case{0.5f, -2, 3}, Case{0.5f, 2, 3}, Case{-0.4f, -1.5f, 2}, Case{0.8f, 3, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.launcherDx) + " " +
                     std::to_string(c.slide));
        // The speed is written straight into the engine and no frame is stepped, so the ball stays
        // where it was measured.
        train->engine.cur_speed = c.speed;
        Vec3 at = enemy->transform().position();
        at.x = pos.x + c.launcherDx;
        enemy->transform().SetPosition(at);
        const float v = c.speed * dir.x;
        const float k = v * (pos.x - at.x) / (c.slide - v);
        const Vec3 lead = ai->CalcFuthurePos(ball, c.slide);
        EXPECT_NEAR(lead.x, pos.x + dir.x * k, 1e-4f);
        EXPECT_NEAR(lead.y, pos.y + dir.y * k, 1e-4f);
        // A ball rolling on, away from a faster launcher, is met ahead of where it is.
        if (c.speed > 0 && c.slide > std::fabs(v) && v * (pos.x - at.x) > 0) {
            // A positive product means that the lead lies forward along the road, whichever way
            // the road runs.
            EXPECT_GT(Vec3::Dot(lead - pos, dir), 0);
        }
    }
    // A launcher as fast as the ball aims at the ball itself.
    train->engine.cur_speed = 1 / dir.x;
    const Vec3 same = ai->CalcFuthurePos(ball, 1);
    EXPECT_NEAR(same.x, pos.x, 1e-5f);
}

// A whole duel: the scripted player against the driver at its hardest search.
TEST(EnemyAIDuel, ScriptedPlayerAgainstTheHardestSearchPlaysToTheEnd) {
    // Played without the fixture, because the level runs to its end and the duel may be gone
    // before the test is over.
    GameRun run;
    Random::InitState(777);
    std::string error;
    ASSERT_TRUE(LevelBoot::StartLevelFile(kDuelSandbox, &error)) << error;
    ASSERT_TRUE(
        GameRun::RunUntil([] { return DuelComponent::instance.alive() && KobkobLevel::IsPlaying(); }, 30))
        << run.Problems();
    DuelComponent* duel = DuelComponent::instance.get();
    // Changed after the start, since the level sets a difficulty of its own while loading.
    duel->gameObject()->GetComponent<BestBallFinder>()->difficultyLevel =
        static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD);
    ScriptedPlayer scripted;
    int enemyShots = 0;
    EventSubscription shots = LogicEvents::OnBallFired.Add([&](Ball*, bool is_player) {
        if (!is_player) ++enemyShots;
    });
    // At most 54000 frames, or 900 seconds of play.
    for (int frame = 0; frame < 60 * 900 && !LevelBoot::IsOutroOver(); ++frame) {
        Engine::StepFrame(kFrame);
        // The instance is looked up again in each frame and checked, as the pointer taken at the
        // start may no longer be valid near the end.
        if (DuelComponent* d = DuelComponent::instance.get(); d && d->is_current_player) scripted.Step();
    }
    ASSERT_TRUE(LevelBoot::IsOutroOver()) << run.Problems();
    const LevelState::Result result = LevelBoot::Result();
    // Either side may win; what matters is that there is a result and, below, that both sides
    // fired on the way to it.
    EXPECT_NE(result, LevelState::Result::NONE);
    EXPECT_GT(scripted.shots, 0);
    EXPECT_GT(enemyShots, 0);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

} // namespace
} // namespace bd
