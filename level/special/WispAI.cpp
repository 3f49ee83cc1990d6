/*
 * Flies a wisp towards a random point of its zone on a circling path, diverts it to a candle and
 * removes it when it is hit, lights the candle or arrives. Update tests for a hit first and then
 * runs Step, which either attacks the held candle or moves, weaves and looks for one. cur_pos
 * changes meaning between these: it is the centre of the circle while weaving and the wisp's own
 * position while attacking. The static count is raised by StartFlight and lowered by Leave, and
 * WispSpawner checks it against its limit.
 */
#include "level/special/WispAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "level/BaseLevelServices.h"
#include "level/special/Candle.h"
#include "level/special/CandleLevel2.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/Layer.h"

#include <cmath>

namespace bd {

namespace {

// `from` moved straight towards `to` by `step`; true when it got there.
bool MoveTowards(Vec2& from, Vec2 to, float step) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Also catches a distance of zero, which the division below could not take. Otherwise a step
    // of 1 from (0, 0) towards (3, 4) lands on (0.6, 0.8).
    if (d <= step) {
        from = to;
        return true;
    }
    from = Vec2{from.x + dx / d * step, from.y + dy / d * step};
    return false;
}

} // namespace

void WispAI::Awake() {
    ReadRadius();
    if (SphereCollider* c = collider_.get()) c->SetTrigger(true);
}

void WispAI::ReadRadius() {
    collider_ = GetComponent<SphereCollider>();
    if (const SphereCollider* c = collider_.get()) radius = c->radius();
}

void WispAI::Start() {
    StartFlight();
}

// Reads the position and target_location, so both must be set before the first call; Step calls it
// too, and started_ makes later calls do nothing.
void WispAI::StartFlight() {
    if (started_) return;
    started_ = true;
    moveSpeed = Random::Range(moveSpeedRange.x, moveSpeedRange.y);
    spiralRotateSpeed = Random::Range(spiralRotateSpeedRange.x, spiralRotateSpeedRange.y);
    if (Random::value() > 0.5f) spiralRotateSpeed = -spiralRotateSpeed;
    const Vec3 at = transform().position();
    cur_pos = Vec2{at.x, at.y};
    target_pos = RandomTarget();
    if (!counted_) {
        counted_ = true;
        ++count;
    }
}

Vec2 WispAI::RandomTarget() const {
    return Vec2{target_location.x + target_location.width * Random::value(),
                target_location.y + target_location.height * Random::value()};
}

void WispAI::Update() {
    if (gone_) return;
    if (IsHit()) {
        DestroyWisp(true);
        return;
    }
    Step(GameManager::dt);
}

void WispAI::OnDestroy() {
    Leave();
}

void WispAI::Leave() {
    if (!counted_) return;
    counted_ = false;
    --count;
}

void WispAI::Step(float dt) {
    StartFlight();
    if (target_candle) {
        Attack(dt);
        return;
    }
    Move(dt);
    // Move destroys a wisp that arrived, which clears counted_; it must not weave or pick a candle
    // after that.
    if (!counted_) return;
    Weave(dt);
    LookForCandle();
}

void WispAI::Move(float dt) {
    if (!MoveTowards(cur_pos, target_pos, moveSpeed * dt * force_speed_factor)) return;
    force_speed_factor = 1;
    target_pos = RandomTarget();
    DestroyWisp(false);
}

void WispAI::Weave(float dt) {
    spiral_angle += dt * spiralRotateSpeed;
    transform().SetLocalPosition(Vec3{cur_pos.x + spiralRadius * std::sin(spiral_angle),
                                      cur_pos.y + spiralRadius * std::cos(spiral_angle), 0});
}

void WispAI::LookForCandle() {
    if (disableCandleTargeting) return;
    const CandleLevel2* level = dynamic_cast<CandleLevel2*>(CircleLevel::instance.get());
    if (!level) return;
    Candle* candle = level->FindNearCandle(*this);
    if (!candle) return;
    target_candle = candle;
    const Vec3 local = transform().localPosition();
    // The straight flight starts from where the wisp is now, not from the circle's centre, so it
    // does not jump.
    cur_pos = Vec2{local.x, local.y};
    const Vec3 at = candle->transform().position();
    target_pos = Vec2{at.x, at.y};
}

void WispAI::Attack(float dt) {
    Candle* candle = target_candle.get();
    if (!candle || candle->IsOn()) {
        OnLostTarget();
        return;
    }
    if (MoveTowards(cur_pos, target_pos, attackMoveSpeedFactor * moveSpeed * dt)) {
        candle->Set(true);
        CandleLevel2::is_candle_refired = true;
        target_candle = Ref<Candle>();
        // Ends without DestroyWisp, so a wisp that lights a candle sends no kill event and gives
        // no coins, death sound or effect.
        Leave();
        gone_ = true;
        World::Destroy(gameObject());
        return;
    }
    transform().SetLocalPosition(Vec3{cur_pos.x, cur_pos.y, 0});
}

void WispAI::OnLostTarget() {
    target_candle = Ref<Candle>();
    const Vec3 at = transform().position();
    // Takes the circle's offset back out, so weaving resumes without a jump: at (3, 2) with radius
    // 1 and angle 0 the centre is (3, 1).
    cur_pos =
        Vec2{at.x - spiralRadius * std::sin(spiral_angle), at.y - spiralRadius * std::cos(spiral_angle)};
    target_pos = RandomTarget();
}

void WispAI::DestroyWisp(bool need_reward) {
    // Already on its way out.
    if (gone_) return;
    gone_ = true;
    AchievementManager::Send(Achieve::EVENT::KILL_WISP);
    const Vec3 at = transform().position();
    if (need_reward)
        if (BaseLevel* level = BaseLevel::instance.get()) level->ThrowCoinsFrom(at, rewardCoins);
    BaseLevelServices::PlaySound(&SoundDB::wispDie);
    if (!killFX.empty()) Resources::Instantiate(killFX, at);
    // Frees the place in the count at once; OnDestroy calls Leave again, which then does nothing.
    Leave();
    World::Destroy(gameObject());
}

bool WispAI::IsHit() const {
    const SphereCollider* c = collider_.get();
    if (!c || !counted_) return false;
    const Vec3 s = transform().lossyScale();
    // The sphere grows with the larger of the x and y scales, signs ignored: 0.5 at a scale of (2,
    // −3) gives 1.5.
    const float r = c->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    for (Collider* hit : Physics::OverlapSphere(transform().position(), r, Layer::MASK_FLY_BALLS())) {
        const Ball* ball = hit->gameObject()->GetComponentInParent<Ball>();
        if (ball && ball->IsLive()) return true;
    }
    return false;
}

} // namespace bd
