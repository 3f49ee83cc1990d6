/*
 * Runs a ring level that is won by putting out every candle and lost when the ring is finished
 * with candles still lit. OffNextCandle sends a ray to a lit candle, OnRayReachCandle puts it out
 * on arrival, and OnUpdate weighs Candle::count against the ring's state to decide the result.
 * Wisps are switched on when play starts and off when it ends. Once the level is finished,
 * Cor_OnLevelEnd plays out the loss or the win.
 */
#include "level/special/CandleLevel2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "level/Rocket.h"
#include "level/special/Candle.h"
#include "level/special/CircleController2.h"
#include "level/special/CircleSensor.h"
#include "level/special/WispAI.h"
#include "level/special/WispSpawner.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/Bonus.h"

#include <algorithm>
#include <cmath>

namespace bd {

void CandleLevel2::OnFirstFrame() {
    CircleLevel::OnFirstFrame();
    // The candle ring is the level's own: it is neither in the roulette list nor busy there.
    std::erase_if(circles, [this](const Ref<CircleController>& ring) {
        // Each CircleController2 leaves the list, but only the first fills candleCircle, and only
        // if it is not already set.
        auto* candle = dynamic_cast<CircleController2*>(ring.get());
        if (candle && !candleCircle) candleCircle = candle;
        return candle != nullptr;
    });
    // Counted again over the rings that remain, so the candle ring's balls are left out.
    total_balls = 0;
    for (CircleController* ring : Circles())
        total_balls += ring->balls_count();
}

void CandleLevel2::OnLevelLoaded() {
    CircleLevel::OnLevelLoaded();
    // The count is static and outlives a level, so it is rebuilt from the candles that are lit
    // now; after this Candle::Set maintains it.
    Candle::count = 0;
    for (Candle* candle : Candles())
        if (candle->IsOn()) ++Candle::count;
    is_candle_refired = false;
    if (WispSpawner* wisps = spawner.get()) wisps->SetEnabled(false);
}

void CandleLevel2::OnLevelStartPlay() {
    CircleLevel::OnLevelStartPlay();
    if (WispSpawner* wisps = spawner.get()) wisps->SetEnabled(true);
}

void CandleLevel2::OnLevelEndPlay() {
    CircleLevel::OnLevelEndPlay();
    if (WispSpawner* wisps = spawner.get()) wisps->SetEnabled(false);
}

std::vector<Candle*> CandleLevel2::Candles() const {
    std::vector<Candle*> out;
    for (const Ref<Candle>& c : candles)
        if (Candle* candle = c.get()) out.push_back(candle);
    return out;
}

// --- Frame -------------------------------------------------------------------------------------

void CandleLevel2::OnUpdate() {
    ProcessLevelInput();
    CircleController2* ring = candleCircle.get();
    if (stop_all || !ring) return;
    ring->UpdateCircle(GameManager::dt);
    // Updated ahead of the result checks, so the progress is current in the frame that ends the
    // level.
    UpdateCircleLeveleProgress();
    if (ring->IsDone()) {
        // A ray still under way may put out the last candle and turn a loss into a win, so the
        // result waits for it.
        if (rays_in_flight == 0 && !IsLevelEnded()) OnCircleBroken();
        return;
    }
    // With the ring still alive, a win needs every candle out and the ring settled.
    if (ring->IsBusy() || Candle::count > 0 || IsLevelEnded()) return;
    AchievementManager::Send(Achieve::EVENT::WIN_CANDLESLEVEL);
    if (!is_candle_refired) AchievementManager::Send(Achieve::EVENT::WIN_CANDLELEVEL_WO_CANDLEFIRE);
    onCircleLevelEnd.Raise();
    FinishLevel(LevelState::Result::WIN);
}

void CandleLevel2::OnCircleBroken() {
    if (Candle::count == 0) {
        AchievementManager::Send(Achieve::EVENT::WIN_CANDLESLEVEL);
        if (!is_candle_refired) AchievementManager::Send(Achieve::EVENT::WIN_CANDLELEVEL_WO_CANDLEFIRE);
        onCircleLevelEnd.Raise();
        FinishLevel(LevelState::Result::WIN);
        return;
    }
    // Lost as at an amulet, the kill ray starting at the ring's centre.
    if (const CircleController2* ring = candleCircle.get()) killStartPos = ring->transform().position();
    DisableRockets();
    FinishLevel(LevelState::Result::LOOSE);
    // Later frames then handle input only and leave the ring still.
    stop_all = true;
    onCircleLevelEnd.Raise();
}

void CandleLevel2::UpdateCircleLeveleProgress() {
    const size_t n = Candles().size();
    // Two of five candles lit give 0.6; a level without candles counts as complete.
    set_progress_k1(n > 0 ? 1.0f - static_cast<float>(Candle::count) / static_cast<float>(n) : 1.0f);
}

bool CandleLevel2::OnBallTryInsert(Ball* ball, Ball* collided_ball, int player_id, bool& is_matched) {
    if (CircleController2* ring = candleCircle.get())
        if (ring->OnTryInsert(ball, collided_ball, player_id, is_matched)) return true;
    // A ball the ring did not take is destroyed here, so it does not fly on.
    if (ball) ball->DestroyBall(true);
    return false;
}

// --- Candles -----------------------------------------------------------------------------------

void CandleLevel2::OffNextCandle(Vec3 from_pos) {
    Candle* target = nullptr;
    for (Candle* candle : Candles())
        if (candle->IsOn()) {
            // The first lit candle in list order is taken. It stays lit until the ray lands.
            target = candle;
            break;
        }
    if (!target) return;
    const Vec3 from = from_pos - Vec3{0, 0, Ball::DIAMETER()};
    GameObject* ray = offCandleRayFX.empty() ? nullptr : Resources::Instantiate(offCandleRayFX, from);
    // Held as a reference because the candle may be gone when the tween completes;
    // OnRayReachCandle accepts null.
    Ref<Candle> candle(target);
    // Raised before either branch, since both end in OnRayReachCandle, which lowers it.
    ++rays_in_flight;
    if (ray) {
        Ref<GameObject> rayRef(ray);
        // Being speed based, the tween reads its last argument as units per second, so distant
        // candles take longer to reach.
        Tweens::MoveTo(ray->transform(), target->transform().position(), offCandleRaySpeed)
            ->SetSpeedBased(true)
            .SetEase(Ease::OutCubic)
            .OnComplete([this, candle, rayRef] { OnRayReachCandle(candle.get(), rayRef.get()); });
    } else {
        OnRayReachCandle(target, nullptr);
    }
    ThrowCoinFrom(from, COINT_TYPE::COIN);
}

void CandleLevel2::OnRayReachCandle(Candle* candle, GameObject* ray) {
    rays_in_flight = std::max(0, rays_in_flight - 1);
    // Another ray or ForceWin may have put the candle out during the flight; then no wisp appears.
    if (candle && candle->IsOn()) {
        if (WispSpawner* wisps = spawner.get()) wisps->SpawnBlindWisp(candle->transform().position());
        candle->Set(false);
    }
    if (ray) {
        for (ParticleSystem* ps : ray->GetComponentsInChildren<ParticleSystem>())
            ps->Stop();
        // Collected first, because detaching a child changes the list being indexed.
        std::vector<Transform*> children;
        for (int i = 0; i < ray->transform().childCount(); ++i)
            children.push_back(ray->transform().GetChild(i));
        for (Transform* child : children) {
            child->SetParent(nullptr, true);
            // Two seconds let particles already emitted fade out after their systems stop.
            World::Destroy(child->gameObject(), 2);
        }
        World::Destroy(ray, 2);
    }
    // With the last candle out, the wisps are removed so that none can light one again.
    if (!IsLevelLoose() && Candle::count == 0)
        if (WispSpawner* wisps = spawner.get()) wisps->DestroyAllWispers(true);
}

Candle* CandleLevel2::FindNearCandle(const WispAI& wisp) const {
    Candle* found = nullptr;
    const Vec3 at = wisp.transform().position();
    for (Candle* candle : Candles()) {
        if (candle->IsOn()) continue;
        const Vec3 d = candle->transform().position() - at;
        // With several unlit candles in reach, the last in list order is returned, not the
        // nearest.
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < wisp.attackRadius) found = candle;
    }
    return found;
}

// Only clears the candles and wisps; the win itself is declared by OnUpdate once the ring is no
// longer busy.
void CandleLevel2::ForceWin() {
    for (Candle* candle : Candles())
        candle->Set(false);
    if (WispSpawner* wisps = spawner.get()) wisps->DestroyAllWispers(true);
}

// --- End ---------------------------------------------------------------------------------------

Routine CandleLevel2::Cor_OnLevelEnd() {
    if (IsLevelLoose()) {
        co_await Cor_KillRay();
    } else {
        for (CircleSensor* sensor : World::FindObjectsOfType<CircleSensor>())
            sensor->Die();
        // The reward runs as its own routine, so coins fly while this one waits for wisps and
        // flying balls to disappear.
        if (const CircleController2* ring = candleCircle.get())
            StartRoutine(ThrowReward(ring->transform().position(), ring->rewardCoins));
        co_await WaitWhile([] { return WispAI::count > 0 || Ball::fly_balls_counter > 0; });
    }
    co_await WaitAllBallsDestroy();
}

} // namespace bd
