/*
 * Runs the candle ring's frame and its purge on top of the places, matching and collapsing of
 * CircleController. Once nothing grows or shrinks, a ring at maxRadius loses its surplus balls,
 * and matching stays off until the gaps have closed. A collapsing run also asks the level to put
 * out a candle. UpdateCircle hides the base method, which is not virtual, so it has to be called
 * on this type.
 */
#include "level/special/CircleController2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/SoundManager.h"
#include "level/special/CandleLevel2.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

constexpr float kRadToDegree = 57.29578f;

} // namespace

void CircleController2::Awake() {
    // Set before the base Awake, which fills the generator and draws the first balls from it.
    ball_generator.disableShuffle = disableShuffleBalls;
    CircleController::Awake();
    level2 = World::FindObjectOfType<CandleLevel2>();
}

void CircleController2::SpawnBalls() {
    CircleController::SpawnBalls();
    initBallsCount = balls_count();
}

CircleController2* CircleController2::GetParentCircle(const Ball* ball) {
    return dynamic_cast<CircleController2*>(CircleController::GetParentCircle(ball));
}

void CircleController2::UpdateCircle(float dt) {
    const int n = balls_count();
    if (n < lessThenBallsDie) {
        if (n > 0) DestroyAllBalls(true);
        return;
    }
    old_radius = cur_radius;
    // A flag already raised when a purge starts stays set, so its check is made once matching is
    // back on.
    if (!disable_match3 && need_check_match3) {
        CheckMatch3();
        need_check_match3 = false;
    }
    lastEmptyFlag = CollapseEmpty(dt);
    cur_radius = std::max(min_radius, CalcLength() / kTwoPi);
    is_busy = need_check_match3 || cur_radius != old_radius;
    const float c = old_radius == 0 ? 0.0f : (cur_radius - old_radius) * kTwoPi;
    float speed = rotateSpeed;
    if (afterCollapseTimer > 0) {
        speed = afterMaxRadiusCollapseSpeed;
        afterCollapseTimer -= dt;
    }
    const float move = add_move + speed * dt - c;
    if (cur_radius > 0) transform().Rotate(Vec3{0, 0, move / cur_radius * -kRadToDegree});
    add_move = 0;
    lastInsertionProcess = UpdateBallsPos(move);
    UpdateBallSparks(dt);
    // A purge starts only from a settled ring, and its gaps make lastEmptyFlag true on the next
    // call, which keeps matching off until the last one has closed.
    if (!lastInsertionProcess && !lastEmptyFlag) {
        disable_match3 = false;
        UpdateMaxRadiusState();
    }
}

void CircleController2::Match3Balls(const std::vector<int>& run) {
    Match3Balls(run, true);
}

void CircleController2::Match3Balls(const std::vector<int>& run, bool throw_ray) {
    ReportRun(run);
    // One ray for a run, from its first living ball; it has to be sent before DestroyRun takes
    // that ball out of its place.
    if (throw_ray)
        for (int k : run)
            if (const Ball* first = sectors[static_cast<size_t>(k)].Get()) {
                if (CandleLevel2* level = level2.get()) level->OffNextCandle(first->transform().position());
                break;
            }
    DestroyRun(run);
}

void CircleController2::UpdateMaxRadiusState() {
    if (cur_radius < maxRadius) return;
    // A ring that started with 25 places and now has 30 loses 5.
    int k = balls_count() - initBallsCount;
    // Nothing to remove: no purge.
    if (k <= 0) return;
    disable_match3 = true;
    afterCollapseTimer = afterMaxRadiusCollapseTime;
    std::vector<size_t> order(sectors.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Shuffles the indices, so the purged balls are picked at random and no place is visited
    // twice.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
    for (size_t i : order) {
        if (k == 0) break;
        Sector& s = sectors[i];
        Ball* ball = s.Get();
        if (!ball || !ball->IsLive()) continue;
        if (!purgeFX.empty())
            Resources::Instantiate(purgeFX, ball->transform().position() - Vec3{0, 0, Ball::RADIUS()});
        ball->DestroyBall(false);
        s.ball = BallRef();
        --k;
    }
    if (!autoDestroySound.empty()) SoundManager::Play(autoDestroySound);
}

void CircleController2::UpdateBallSparks(float dt) {
    if (cur_radius < sparksRadiusStart) {
        // Below the start radius the timer rests at -1, so the first spark comes at once when the
        // ring grows past it.
        sparksTimer = -1;
        return;
    }
    sparksTimer -= dt;
    if (sparksTimer > 0) return;
    const float span = maxRadius - sparksRadiusStart;
    // With no span between the two radii the sparks come at their fastest.
    const float t = span > 0 ? std::clamp((cur_radius - sparksRadiusStart) / span, 0.0f, 1.0f) : 1.0f;
    // Halfway along the span, a range of 1 to 0.1 gives 0.55 seconds, plus a random share of
    // sparksSpread.
    sparksTimer = sparksSpawnFreqRange.x + (sparksSpawnFreqRange.y - sparksSpawnFreqRange.x) * t +
                  sparksSpread * Random::value();
    const float a = Random::value() * kTwoPi;
    const Vec3 at =
        transform().position() + Vec3{std::cos(a), std::sin(a), 0} * (cur_radius + Ball::RADIUS());
    if (!sparkFX.empty())
        Resources::Instantiate(sparkFX, at,
                               Quat::AngleAxis(a * kRadToDegree + sparksTangetnAngle, Vec3::Forward()));
    if (!sparksSound.empty())
        SoundManager::Play(
            sparksSound[static_cast<size_t>(Random::Range(0, static_cast<int>(sparksSound.size())))]);
}

} // namespace bd
