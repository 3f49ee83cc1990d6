/*
 * Runs the opponent's sliding launcher: it loads the balls and moves the launcher either directly
 * or in a human-like way. StartTargeting chooses between a plain tween and the routine
 * PlayerMoveEmulate, which strings together pauses, false aims from FakeTargetingEmulate and the
 * final slide by BotMoveEmulate. In a bot game the launcher also wanders while it is the player's
 * turn. When the turn passes to the opponent, OnChangePlayer cancels the tween and both routines,
 * so a shot's targeting has to start after that event.
 */
#include "duel/ai/DuelEnemyRocketSlide.h"

#include "duel/ai/EnemyAI.h"
#include "duel/ai/EnemyBallSupply.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// A drawn pause; none when it is zero or negative.
WaitForSeconds Pause(float seconds) {
    return WaitForSeconds{std::max(seconds, 0.0f)};
}

} // namespace

void DuelEnemyRocketSlide::Init() {
    SlideRocket::Init();
    // Cleared after the base set-up, so nothing done there can leave player control on.
    player_control = false;
}

void DuelEnemyRocketSlide::OnDestroy() {
    onChangePlayer_.Reset();
}

const AIBotParams& DuelEnemyRocketSlide::Params() const {
    static const AIBotParams kDefaults;
    // The fallback is static, so the returned reference stays valid without a bot set. The
    // routines still copy it, which keeps one set of values for their whole run across frames.
    return botParams ? *botParams : kDefaults;
}

// --- Balls -------------------------------------------------------------------------------------

BALL_TYPE DuelEnemyRocketSlide::GenerateNextBall() {
    return NextEnemyBall(ball_generator);
}

void DuelEnemyRocketSlide::PushBall() {
    const BALL_TYPE t = GenerateNextBall();
    if (t == BALL_TYPE::NONE) return;
    PushBall(Ball::Create(t));
}

void DuelEnemyRocketSlide::InitBalls() {
    PushBall();
    PushBall();
    if (GameManager::IsMutliPlayerGame()) InitBot();
}

// Gives the launcher its bot set once. A set is drawn at random in the first game or when none is
// held; otherwise the held one is used again. With no EnemyAI or an empty list nothing is drawn,
// and Params falls back to the defaults if no set is held.
void DuelEnemyRocketSlide::InitBot() {
    if (botParams) return;
    if (States::net_create_game.firstGame || !oldBotParams) {
        const EnemyAI* ai = World::FindObjectOfType<EnemyAI>(true);
        if (ai && !ai->botParams.empty())
            oldBotParams =
                ai->botParams[static_cast<size_t>(Random::Range(0, static_cast<int>(ai->botParams.size())))];
    }
    botParams = oldBotParams;
    // The handler captures `this`, so the subscription must not outlive the launcher; OnDestroy
    // drops it.
    onChangePlayer_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
}

void DuelEnemyRocketSlide::OnChangePlayer(bool is_player) {
    if (!is_player) {
        BreakTargeting();
        return;
    }
    if (GameManager::IsBotGame() && botParams) {
        StopRoutines();
        idleMove = StartRoutine(IdleBotMove());
    }
}

Ball* DuelEnemyRocketSlide::ExtractPrimaryBall() {
    Ball* ball = cur_ball.get();
    cur_ball = BallRef();
    return ball;
}

float DuelEnemyRocketSlide::GetX() const {
    return transform().position().x;
}

// --- Direct moves ------------------------------------------------------------------------------

void DuelEnemyRocketSlide::StartTargeting(Vec3 target_pos, float x_offset, bool emulatePlayer) {
    if (!emulatePlayer) {
        TargetTo(target_pos, x_offset);
        return;
    }
    saveTargetPos = target_pos;
    saveXOffset = x_offset;
    StopRoutines();
    // The target is kept in members because the routine reads it only after its pauses and false
    // aims. Outside a bot game the routine leaves out the false aims and just pauses and slides.
    emulMoveCorotune = StartRoutine(PlayerMoveEmulate(!GameManager::IsBotGame()));
}

void DuelEnemyRocketSlide::TargetTo(Vec3 target_pos, float x_offset) {
    StartMoveTweener(target_pos.x, x_offset, slideSpeed, maxTimeToTargeting, targetingEaseFunc);
}

void DuelEnemyRocketSlide::StartMoveTweener(float targetX, float x_offset, float speed, float maxTargetTime,
                                            Ease easeType) {
    const Vec3 p = transform().position();
    const float d = std::fabs(targetX + x_offset - p.x);
    if (d < 0.001f) return;
    // The time limit wins over the speed: 5 units at speed 10 would take 0.5, but with a limit of
    // 0.3 the slide takes 0.3.
    const float duration = speed > 0 ? std::min(maxTargetTime, d / speed) : maxTargetTime;
    Tweens::Kill(&transform());
    Tweens::MoveTo(transform(), Vec3{targetX, p.y, p.z}, duration)->SetEase(easeType);
    PlayMove();
}

void DuelEnemyRocketSlide::SetDirectlyTo(Vec3 position, float offset) {
    // A running tween would overwrite the new position on its next update.
    Tweens::Kill(&transform());
    Vec3 p = transform().position();
    p.x = position.x + offset;
    transform().SetPosition(p);
}

void DuelEnemyRocketSlide::BreakTargeting() {
    Tweens::Kill(&transform());
    StopRoutines();
}

// Ends both routines and drops their handles. The flag has to be cleared here because
// BotMoveEmulate clears it only on reaching its target; left on, it would make IsTargeting report
// a move that no longer runs.
void DuelEnemyRocketSlide::StopRoutines() {
    StopRoutine(emulMoveCorotune);
    emulMoveCorotune = RoutineHandle();
    StopRoutine(idleMove);
    idleMove = RoutineHandle();
    // A stepped move stopped half way is over too.
    emulateMoveInProgress = false;
}

bool DuelEnemyRocketSlide::IsTweeningTransform() const {
    return emulateMoveInProgress || Tweens::IsTweening(&transform());
}

bool DuelEnemyRocketSlide::IsTargeting() const {
    return emulMoveCorotune.IsRunning() || IsTweeningTransform();
}

void DuelEnemyRocketSlide::PlayMove() {
    OnMove(true);
}

// --- The human-like behaviour ------------------------------------------------------------------

std::vector<TutorialBase::BallsSeq>
DuelEnemyRocketSlide::FindTargets(std::vector<TutorialBase::BallsSeq> list) const {
    RandomGen& rng = Random::Engine();
    const AIBotParams& p = Params();
    const int size = static_cast<int>(list.size());
    const int n = std::clamp(p.realTargetsRange.DrawInt(rng), 0, size);
    const int f = std::clamp(p.fakeTarget.DrawInt(rng), 0, size - n);
    for (int i = 0; i < f; ++i)
        std::swap(list[static_cast<size_t>(n + i)], list[static_cast<size_t>(rng.Range(n, size))]);
    list.resize(static_cast<size_t>(n + f));
    for (int i = n + f - 1; i > 0; --i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(rng.Range(0, i + 1))]);
    list.resize(static_cast<size_t>(n));
    return list;
}

Routine DuelEnemyRocketSlide::PlayerMoveEmulate(bool onlyMove) {
    RandomGen& rng = Random::Engine();
    const AIBotParams params = Params();
    co_await Pause(params.afterShotPause.Draw(rng));
    if (cur_ball) {
        // Remembered before the false aims, whose swaps can leave the other ball on top; the swap
        // after them brings this type back.
        const BALL_TYPE toFire = cur_ball->type;
        if (!onlyMove) {
            const std::array<BALL_TYPE, 2> types = GetBallTypesInRocket();
            std::vector<TutorialBase::BallsSeq> runs = TutorialBase::GetBallSequences(false);
            for (TutorialBase::BallsSeq& run : runs) {
                const Ball* first = run.balls.empty() ? nullptr : run.balls.front().get();
                const bool ours = first && (first->type == types[0] || first->type == types[1]);
                // The bonus puts runs in one of the launcher's two colours first: 3 balls of such
                // a colour score 103 and beat 12 of another colour.
                run.data = static_cast<int>(run.balls.size()) + (ours ? 100 : 0);
            }
            std::stable_sort(runs.begin(), runs.end(),
                             [](const TutorialBase::BallsSeq& a, const TutorialBase::BallsSeq& b) {
                                 return a.data > b.data;
                             });
            for (TutorialBase::BallsSeq& run : FindTargets(std::move(runs)))
                co_await FakeTargetingEmulate(std::move(run), types);
        }
        if (next_ball && cur_ball && cur_ball->type != toFire && next_ball->type == toFire) SwapBalls();
    }
    co_await BotMoveEmulate(saveTargetPos.x, saveXOffset, params.moveSpeed.Draw(rng), params.moveEasyType);
    // The routine still counts as running during this pause, so IsTargeting stays true for a while
    // after the launcher has arrived.
    if (!onlyMove) co_await Pause(params.afterTargetPause.Draw(rng));
    emulMoveCorotune = RoutineHandle();
}

// Slides to the average position of the run's remaining balls as if to shoot there. Balls gone
// since the run was listed are skipped, and a run with none left ends at once without a pause.
Routine DuelEnemyRocketSlide::FakeTargetingEmulate(TutorialBase::BallsSeq run,
                                                   std::array<BALL_TYPE, 2> types) {
    RandomGen& rng = Random::Engine();
    const AIBotParams params = Params();
    Vec3 aim{0, 0, 0};
    int count = 0;
    BALL_TYPE runType = BALL_TYPE::NONE;
    for (const BallRef& ref : run.balls) {
        if (const Ball* ball = ref.get()) {
            if (count == 0) runType = ball->type;
            aim = aim + ball->transform().position();
            ++count;
        }
    }
    if (count == 0) co_return;
    aim = aim * (1.0f / static_cast<float>(count));
    co_await Pause(params.tartgetingPause.Draw(rng));

    float xMin = 0, width = 0;
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        xMin = level->playZoneRect.xMin();
        width = level->playZoneRect.width;
    }
    const float r = Ball::RADIUS();
    // Keeps the whole ball inside the zone: with xMin -5, width 10 and radius 0.5, an aim of 5.2
    // becomes 4.5. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    const float x = std::clamp(aim.x, xMin + r, std::max(xMin + r, xMin + width - r));
    co_await BotMoveEmulate(x, 0, params.moveSpeed.Draw(rng), params.moveEasyType);
    co_await Pause(params.afterFakeTargetPause.Draw(rng));

    // Swapping only makes sense for a run that matches the second ball and not the first.
    if (runType != types[1] || runType == types[0]) co_return;
    const int k = params.swapBallsCount.DrawInt(rng);
    for (int i = 0; i < k; ++i) {
        SwapBalls();
        // With k = 3 there are two pauses between swaps and one closing pause. An odd k leaves the
        // balls exchanged.
        co_await Pause(i + 1 < k ? params.swapBallsPause.Draw(rng) : params.afterSwapPause.Draw(rng));
    }
}

Routine DuelEnemyRocketSlide::BotMoveEmulate(float targetX, float x_offset, float speed, Ease easeType) {
    const AIBotParams params = Params();
    const float d = std::fabs(targetX + x_offset - GetX());
    if (d < 0.001f) co_return;
    float duration = speed > 0 ? d / speed : maxTimeToTargeting;
    // A slide that would take too long is sped up to fit: 6 units at speed 4 take 1.5, so with a
    // limit of 0.5 the speed becomes 12.
    if (duration > maxTimeToTargeting) {
        speed = d / maxTimeToTargeting;
        duration = maxTimeToTargeting;
    }

    // Without speed noise a single tween does the slide; otherwise the loop below moves the
    // launcher one step per frame.
    if (params.moveSpeedSpread.IsZero()) {
        const Vec3 p = transform().position();
        Tweens::Kill(&transform());
        const TweenPtr move = Tweens::MoveTo(transform(), Vec3{targetX, p.y, p.z}, duration);
        move->SetEase(easeType);
        PlayMove();
        auto moving = [move] { return move->IsActive() && !move->IsComplete(); };
        co_await WaitWhile(moving);
        co_return;
    }

    RandomGen& rng = Random::Engine();
    emulateMoveInProgress = true;
    Tweens::Kill(&transform());
    float stopTimer = params.randomStopPeriod.IsZero() ? 0 : params.randomStopPeriod.Draw(rng);
    float smoothed = 0;
    const float filter = std::clamp(params.speedSpreadFilter, 0.0f, 1.0f);
    PlayMove();
    while (true) {
        Vec3 p = transform().position();
        if (std::fabs(targetX - p.x) <= 0.001f) break;
        float noisy = speed + params.moveSpeedSpread.Draw(rng);
        if (noisy <= 0) noisy = speed;
        // Smoothing from 0 gives a gradual start: at a steady speed of 8 and a filter of 0.25 the
        // first values are 2, 3.5 and 4.625.
        smoothed += (noisy - smoothed) * filter;
        const float step = smoothed * Time::deltaTime;
        const float left = targetX - p.x;
        // The last step lands exactly on the target. Without this the launcher could jump back and
        // forth across it and the loop would not end.
        p.x = std::fabs(left) <= step ? targetX : p.x + (left > 0 ? step : -step);
        transform().SetPosition(p);
        // A timer of 0, set when the stop period is zero, turns the random stops off.
        if (stopTimer > 0) {
            stopTimer -= Time::deltaTime;
            if (stopTimer < 0) {
                co_await Pause(params.randomStopPause.Draw(rng));
                stopTimer = params.randomStopPeriod.Draw(rng);
            }
        }
        co_await NextFrame{};
    }
    emulateMoveInProgress = false;
}

Routine DuelEnemyRocketSlide::IdleBotMove() {
    RandomGen& rng = Random::Engine();
    const AIBotParams params = Params();
    const int k = params.ildeMaxMoveCount.DrawInt(rng);
    for (int i = 0; i < k; ++i) {
        co_await Pause(params.idleMovePause.Draw(rng));
        float goal = GetX();
        float speed = params.idleMoveSpeed.Draw(rng);
        const Rocket* player =
            RocketManager::IsInstanced() ? RocketManager::instance()->GetRocket(true) : nullptr;
        if (player && rng.Range(0, 100) <= params.idleMoveToPlayerProc) {
            goal = player->transform().position().x + rng.Range(-1.0f, 1.0f);
            // Goes halfway from the drawn speed to the maximum: 3 with a maximum of 6 becomes 4.5.
            speed += (params.idleMoveSpeed.max - speed) * 0.5f;
        } else {
            const float offset = params.idleMoveOffset.Draw(rng);
            // A positive offset leads toward the centre: 2 takes the launcher from 3 to 1, or from
            // -3 to -1.
            goal += goal > 0 ? -offset : offset;
        }
        // Wandering stays inside the slide range.
        goal = std::clamp(goal, min_x, std::max(min_x, max_x));
        co_await BotMoveEmulate(goal, 0, speed, params.idleMoveEase);
    }
    idleMove = RoutineHandle();
}

// Waits for movement only. Unlike IsTargeting, it does not count the pauses of the emulation, so
// it can finish while that routine still runs.
Routine DuelEnemyRocketSlide::WaitTargetingComplete() {
    auto moving = [this] { return IsTweeningTransform(); };
    co_await WaitWhile(moving);
}

} // namespace bd
