/*
 * Plays the opponent's side of a duel as a state machine spread over frames. UpdateAI is the step:
 * with no ball in the air it goes through WaitToFire and ProceedTargeting until FireBall launches,
 * and with one in the air it steers through UpdateFly or gives up through InterruptFly. The state
 * of a shot is held in target_ball, fired_ball, second_targeting and shotInFlight_. A shot ends in
 * EndTurn, which drops the references, refills the launcher and reports to DuelComponent.
 * InitObjects has to run first, because the other methods work through the references it finds.
 */
#include "duel/ai/EnemyAI.h"

#include "duel/DuelComponent.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/AIBotParams.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/DebugDraw.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "net/NetworkDuel.h"
#include "road/NestedCollapseWatcher.h"
#include "road/Train.h"
#include "road/TrainManager.h"

#include <cmath>

namespace bd {

EnemyAI::EnemyAI() = default;
EnemyAI::~EnemyAI() = default;

// --- Set-up ------------------------------------------------------------------------------------

void EnemyAI::InitObjects() {
    ball_finder = GetComponent<BestBallFinder>();
    enemy_rocket = World::FindObjectOfType<DuelEnemyRocketSlide>(true);
    if (!enemy_rocket) Log::Error("DuelEnemyRocket not found on scene!", this);
    nc_watcher = World::FindObjectOfType<NestedCollapseWatcher>(true);
    const DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    // The launcher's own bonuses win; the scene search is only the fallback.
    bonuses = rocket && rocket->aiBonuses ? rocket->aiBonuses
                                          : Ref<AIBonuses>(World::FindObjectOfType<AIBonuses>(true));
}

void EnemyAI::Init() {
    InitObjects();
    if (GameManager::IsActiveNetGame()) return;
    if (DuelEnemyRocketSlide* rocket = enemy_rocket.get()) rocket->InitBalls();
}

void EnemyAI::Update() {
    clock += GameManager::dt;
}

void EnemyAI::OnDrawGizmos() {
    const Ball* target = target_ball.get();
    if (!target) return;
    const Color yellow{1, 0.92f, 0.016f, 1};
    DebugDraw::WireSphere(target->transform().position(), Ball::RADIUS() * 1.2f, yellow);
    DebugDraw::WireSphere(target->transform().position(), Ball::RADIUS() * 1.1f, yellow);
}

// --- Turns -------------------------------------------------------------------------------------

void EnemyAI::OnStartTurns() {
    DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    if (rocket) Rocket::current = rocket;
    // Without a launcher or a loaded ball the turn is handed back at once, so the duel does not
    // wait for a shot that cannot come.
    if (!rocket || !rocket->cur_ball) {
        EndTurn();
        return;
    }
    if (GameManager::IsBotGame() && rocket->botParams) {
        turnPause = rocket->botParams->botTurnPause;
        firstTurnPause = rocket->botParams->botFirstTurnPause;
    }
    turn_time = turnPause;
    // Only the turn's start moves this deadline, so later shots of the same turn wait for
    // turn_time alone.
    timeToStartTurn = clock + firstTurnPause;
}

void EnemyAI::OnFinshTurns() {
    if (GameManager::IsMutliPlayerGame()) return;
    DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    const BaseLevel* level = BaseLevel::instance.get();
    if (!rocket || !level) return;
    const Rect& zone = level->playZoneRect;
    // Parks the launcher in the middle of the play zone: xMin -6 and width 12 give x 0.
    rocket->StartMoveTweener(zone.xMin() + zone.width / 2, 0, rocket->slideSpeed, rocket->maxTimeToTargeting,
                             rocket->targetingEaseFunc);
}

void EnemyAI::UpdateAI() {
    if (const AIBonuses* b = bonuses.get(); b && b->busy) return;
    Ball* flying = fired_ball.get();
    if (!flying) {
        fired_ball.reset();
        // A fired ball taken away by something else still ends its shot.
        if (shotInFlight_) {
            EndTurn();
            return;
        }
        WaitToFire();
        return;
    }
    const bool net = GameManager::IsActiveNetGame();
    if (flying->state == Ball::State::FLY || net) {
        const Ball* target = target_ball.get();
        // A network shot keeps homing as long as its target exists. Otherwise a target that is no
        // longer live or has moved too deep cancels the shot and destroys the ball.
        if (target && (net || (target->IsLive() && !IsTargetBallTooDeep())))
            UpdateFly();
        else
            InterruptFly(true);
        return;
    }
    // It hit the chain by itself.
    fired_ball.reset();
    EndTurn();
}

void EnemyAI::WaitToFire() {
    if (clock < timeToStartTurn) return;
    // Aiming waits while collapses are pending or trains are busy, since the chain may still
    // change under the chosen target.
    if (const NestedCollapseWatcher* watcher = nc_watcher.get(); watcher && watcher->collapseCounter > 0)
        return;
    if (const TrainManager* trains = TrainManager::instance.get();
        trains && !trains->IsAllTrainsDontBusy(false))
        return;
    if (!ProceedTargeting() && enemy_rocket) FireBall();
}

// --- Aiming ------------------------------------------------------------------------------------

bool EnemyAI::ProceedTargeting() {
    // Runs over several frames: choose a target and slide to it, wait out turn_time and the slide,
    // make the second approach, then snap and return false. turn_time falls only while a target is
    // held, and losing the target does not refill it, so a replacement may wait for its slide
    // alone.
    DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    const bool net = GameManager::IsActiveNetGame();
    Ball* target = target_ball.get();
    if (!target) {
        target_ball.reset();
        if (net) {
            const NetworkDuel* duel = NetworkDuel::instance();
            if (!duel->collapseEnd || duel->balls.empty()) return true;
            if (rocket) rocket->BreakTargeting();
        }
        target = FindTargetBall();
        // A ball given up too often is replaced by a random one, which keeps the driver from
        // chasing the same unreachable target.
        if (!net && target && !CanTargetTo(target)) target = FindRandomBallToInsert();
        target_ball = target;
        // Returning false here fires without a target; UpdateAI then finds none, destroys the ball
        // and ends the turn, so the game does not hang.
        if (!target) return false;
        if (rocket)
            rocket->StartTargeting(target->transform().position(), targeting_x_offset,
                                   GameManager::IsBotGame());
        // The flag can still be true from the previous shot; left so, it would skip the final
        // approach to this target.
        second_targeting = false;
        return true;
    }

    turn_time -= GameManager::dt;
    if (turn_time > 0 || (rocket && rocket->IsTargeting())) {
        if (net) return true;
        if (rocket && rocket->IsBallInXRange(target->transform().position().x) && !IsTargetBallTooDeep())
            return true;
        if (rocket) rocket->BreakTargeting();
        LostTarget();
        return true;
    }

    if (!rocket) return false;
    // The second slide has ended, so the launcher is set exactly onto the target's present
    // position and fires in the same frame.
    if (second_targeting) {
        rocket->SetDirectlyTo(target->transform().position(), targeting_x_offset);
        return false;
    }
    float aimX = target->transform().position().x;
    bool approach = net;
    // targeting_x_offset is passed by reference and rewritten here, so the slide below uses the
    // offset for the target's current visibility. A network game skips the test and keeps the
    // offset it had.
    if (!net && IsBallCanReached(target, targeting_x_offset) && !IsTargetBallTooDeep()) {
        aimX = CalcFuthurePos(target, rocket->slideSpeed).x;
        approach = rocket->IsBallInXRange(aimX);
    }
    if (!approach) {
        LostTarget();
        return true;
    }
    rocket->StartMoveTweener(aimX, targeting_x_offset, rocket->slideSpeed, rocket->maxTimeToTargeting,
                             rocket->targetingEaseFunc);
    second_targeting = true;
    return true;
}

Ball* EnemyAI::FindTargetBall() {
    // Cleared first so that a random target is not aimed at with the offset of an earlier result.
    targeting_x_offset = 0;
    DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    if (!rocket || !rocket->cur_ball) return nullptr;
    BestBallFinder* finder = ball_finder.get();
    std::optional<BestBallFinder::Result> result;
    if (finder) result = finder->FindBestBall(false);
    if (!result || !result->HasTarget()) return FindRandomBallToInsert();
    TryChangeRocketBalls(*result);
    force_insert_side = result->force_insert_side;
    targeting_x_offset = result->x_offset;
    return result->target_ball.get();
}

Ball* EnemyAI::FindRandomBallToInsert() {
    const TrainManager* trains = TrainManager::instance.get();
    const DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    if (!trains || trains->trains.empty() || !rocket) return nullptr;
    for (int i = 0; i < 10; ++i) {
        // The train is drawn before the ball, so balls of short trains are likelier: with trains
        // of 2 and 20 balls, one draw picks a given ball with chance 1/4 or 1/40. A null or empty
        // train uses up one of the tries.
        const Train* train =
            trains->trains[static_cast<size_t>(Random::Range(0, static_cast<int>(trains->trains.size())))];
        if (!train) continue;
        const std::vector<Ball*> balls = train->GetWagonBalls();
        if (balls.empty()) continue;
        Ball* ball = balls[static_cast<size_t>(Random::Range(0, static_cast<int>(balls.size())))];
        if (rocket->IsBallReached(ball)) return ball;
    }
    return nullptr;
}

bool EnemyAI::CanTargetTo(const Ball* ball) const {
    return !(ball && last_lost_target_ball == ball && last_lost_target_ball_try_count >= oneTargetTryCount);
}

void EnemyAI::LostTarget() {
    Ball* target = target_ball.get();
    // Only losses in a row count: with oneTargetTryCount 5, the fifth loss of the same ball makes
    // CanTargetTo refuse it, while losing another ball in between starts again at 1.
    if (target && last_lost_target_ball == target) {
        last_lost_target_ball_try_count += 1;
    } else {
        last_lost_target_ball = target;
        last_lost_target_ball_try_count = 1;
    }
    target_ball.reset();
}

bool EnemyAI::IsBallCanReached(const Ball* ball, float& offset) const {
    if (!ball) return false;
    BestBallFinder::BallPtr bp;
    bp.ball = const_cast<Ball*>(ball);
    BestBallFinder::CheckBallVisibility(bp, false);
    // Written even when the ball turns out not to be reachable.
    offset = bp.x_offset;
    return bp.is_avaliabale;
}

float EnemyAI::GetBallSpeed(const Ball* ball) const {
    const TrainManager* trains = TrainManager::instance.get();
    const Train* train = trains && ball ? trains->FindTrain(ball->parent_id) : nullptr;
    if (!train) return 0;
    // Signed: a train speed of 2 on a road whose x direction is -0.5 gives -1, a ball moving left.
    return train->engine.cur_speed * ball->RoadDirection().x;
}

Vec3 EnemyAI::CalcFuthurePos(const Ball* ball, float slideSpeed) const {
    if (!ball) return Vec3{};
    const Vec3 pos = ball->transform().position();
    const DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    const float v = GetBallSpeed(ball);
    // Equal speeds would divide by zero below, so the present position serves as the aim.
    if (!rocket || slideSpeed == v) return pos;
    const float k = v * (pos.x - rocket->GetX()) / (slideSpeed - v);
    return pos + ball->RoadDirection() * k;
}

void EnemyAI::TryChangeRocketBalls(const BestBallFinder::Result& result) {
    DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    const Ball* cur = rocket ? rocket->cur_ball.get() : nullptr;
    // Swapping only on a mismatch matters, since a swap with the right colour already on top would
    // take it away.
    if (cur && cur->type != result.ball_type_to_fire) rocket->SwapBalls();
}

bool EnemyAI::IsTargetBallTooDeep() const {
    const Ball* target = target_ball.get();
    const DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    if (!target || !rocket) return false;
    return std::fabs(target->transform().position().z - rocket->transform().position().z) > Ball::RADIUS();
}

// --- The shot ----------------------------------------------------------------------------------

void EnemyAI::FireBall() {
    DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    Ball* ball = rocket ? rocket->ExtractPrimaryBall() : nullptr;
    if (!ball) {
        EndTurn();
        return;
    }
    Transform& t = ball->transform();
    t.SetParent(Ball::parent_transform ? &Ball::parent_transform->transform() : nullptr, true);
    t.SetLocalScale(Vec3::One());
    t.SetLocalRotation(Quat::Identity());
    ball->ResetState();
    ball->SetState(Ball::State::FLY);
    ball->set_ignore_ball_collision(true);
    ball->fly_speed = rocket->firedBallSpeed;
    ball->force_side = force_insert_side;
    // The side is used up by this shot. Random targets do not set it, so without the reset they
    // would inherit it.
    force_insert_side = Ball::FORCE_INSERT_SIDE::NONE;
    fired_ball = ball;
    shotInFlight_ = true;
    rocket->PlayFireAnimation();
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->enemyShot);
    LogicEvents::OnBallFired.Raise(ball, false);
}

void EnemyAI::UpdateFly() {
    Ball* ball = fired_ball.get();
    const Ball* target = target_ball.get();
    const DuelEnemyRocketSlide* rocket = enemy_rocket.get();
    if (!ball || !target) return;
    const Vec3 to = target->transform().position() - ball->transform().position();
    const float d = to.Length();
    // Keeps the division by d away from zero when the ball already sits on its target.
    if (d > 0.00001f) {
        const float speed = rocket ? rocket->firedBallSpeed : 1;
        // Moves by the frame's step but never past the target: speed 20 and dt 0.05 make a step of
        // 1, a quarter of the way at distance 4 and the whole way at 0.5.
        ball->transform().SetPosition(ball->transform().position() +
                                      to * (std::min(speed * GameManager::dt, d) / d));
    }
    // d was measured before the move, so a ball that comes within a diameter in this frame lands
    // in the next one.
    if (d >= Ball::DIAMETER()) return;
    // In a network game this can run with a ball that has already left FLY, which must not collide
    // a second time.
    if (ball->state == Ball::State::FLY) ball->OnCollision(target_ball.get(), 1);
    fired_ball.reset();
    EndTurn();
}

void EnemyAI::InterruptFly(bool need_destroy) {
    if (Ball* ball = fired_ball.get(); ball && need_destroy) ball->DestroyBall(true);
    // With need_destroy false, this reset is what lets the ball survive EndTurn.
    fired_ball.reset();
    EndTurn();
}

void EnemyAI::EndTurn() {
    if (Ball* ball = fired_ball.get()) ball->DestroyBall(true);
    fired_ball.reset();
    shotInFlight_ = false;
    target_ball.reset();
    // FireBall emptied the current slot; a turn that ended without firing keeps its ball.
    if (DuelEnemyRocketSlide* rocket = enemy_rocket.get(); rocket && !rocket->cur_ball) rocket->PushBall();
    turn_time = turnPause;
    // Comes last, so that the duel's reaction finds the shot cleared and the launcher loaded.
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->OnFireDone();
}

bool EnemyAI::WaitTurnTimeout() {
    turn_time -= GameManager::dt;
    return turn_time > 0;
}

} // namespace bd
