/*
 * Moves a crow in a straight line frame by frame, wears its life down with hits and, on the
 * killing hit, throws its coins and turns it into a falling body. OnHit drives the death: it
 * counts the kill on the level, then calls DropReward and Die in that order. speedVector is the
 * shared state: Update moves by it, ThrowReward gives the coins a multiple of it, and Die
 * overwrites its y part, so a dead crow goes on moving through the same Update.
 */
#include "level/special/VoronCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SpriteExtension.h"
#include "level/BaseLevelServices.h"
#include "level/special/SamoletLevel.h"
#include "level/special/SimpleMover.h"
#include "road/Ball.h"

namespace bd {

namespace {
constexpr float kRewardScaleFactor = 1.4f;
constexpr float kDeadZShift = 1.5f;
} // namespace

void VoronCtrl::Awake() {
    for (Animation* a : gameObject()->GetComponentsInChildren<Animation>(true))
        if (a->GetState("VoronFlyAnim")) sprite_animation = a;
}

void VoronCtrl::Update() {
    Transform& t = transform();
    t.SetPosition(t.position() + Vec3{speedVector.x, speedVector.y, 0} * GameManager::dt);
}

// counted_ is set only when a level was there to count on, and a crow disabled again adds nothing
// to voronsOut a second time.
void VoronCtrl::OnDisable() {
    if (counted_) return;
    if (SamoletLevel* level = SamoletLevel::instance.get()) {
        counted_ = true;
        ++level->voronsOut;
    }
}

void VoronCtrl::OnMessage(std::string_view name) {
    if (name == "OnBorder") OnBorder();
}

void VoronCtrl::OnBorder() {
    World::Destroy(gameObject());
}

void VoronCtrl::SetAnimationPhase(float phase_k1, float speed_factor) {
    const float speed = animPlaySpeedFactor * speed_factor;
    if (Animation* own = GetComponent<Animation>()) {
        if (AnimationState* fly = own->GetState("VoronFly")) {
            own->Play("VoronFly");
            // The phase is a fraction of the clip: 0.25 of a 2 second clip starts at 0.5.
            fly->time = phase_k1 * fly->length();
            fly->speed = speed;
        }
    }
    if (Animation* sprite = sprite_animation.get())
        if (AnimationState* flap = SpriteExtension::PlayFromPhase(*sprite, "VoronFlyAnim", phase_k1))
            flap->speed *= speed;
}

bool VoronCtrl::OnHit(float damage) {
    // A falling crow has no life left, so further hits neither count another kill nor drop coins
    // again.
    if (life <= 0) return false;
    life -= damage;
    if (life > 0) {
        if (!hitParticles.empty())
            Resources::Instantiate(hitParticles, transform().position() - Vec3{0, 0, 1}, Quat::Identity());
        return false;
    }
    if (SamoletLevel* level = SamoletLevel::instance.get()) ++level->voronsKilledByPlayer;
    // Must come before Die, which replaces the vertical speed and shifts z: the coins take the
    // speed and place of the living crow.
    DropReward();
    Die();
    return true;
}

void VoronCtrl::DropReward() {
    const Vec3 at = transform().position();
    // A negative number is a chance, not a count: at −30 a draw of 30 drops one coin and a draw of
    // 31 drops none.
    if (killReward.coins < 0) {
        const int r = Random::Range(0, 100);
        if (RewardChanceHits(killReward.coins, r)) ThrowReward(at, COINT_TYPE::COIN, 0);
        return;
    }
    for (COINT_TYPE kind : killReward.GetShuffledList())
        ThrowReward(at, kind, throwSpread);
}

Ball* VoronCtrl::ThrowReward(Vec3 p, COINT_TYPE kind, float spread) {
    if (spread > 0) {
        p.x += Random::Range(-spread, spread);
        p.y += Random::Range(-spread, spread);
    }
    SamoletLevel* level = SamoletLevel::instance.get();
    Ball* coin = level ? level->ThrowCoinFrom(p, kind, Vec2{1, 1}) : nullptr;
    if (!coin) return nullptr;
    coin->transform().SetRotation(Quat::Identity());
    if (Rigidbody* body = coin->GetComponent<Rigidbody>()) {
        // Moved by its mover only: no gravity, no pushes.
        body->useGravity = false;
        body->velocity = Vec3::Zero();
    }
    auto* mover = coin->gameObject()->AddComponent<SimpleMover>();
    // At a crow speed of −2 and a factor of 2.5 the coin moves at −5, ahead of the crow.
    mover->speed = Vec3{speedVector.x * _rewardSpeedFactor, speedVector.y * _rewardSpeedFactor, 0};
    ExtensionMethods::SetAllPSEmit(*coin->gameObject(), false, true);
    coin->transform().SetLocalScale(level->rewardScale * kRewardScaleFactor);
    return coin;
}

void VoronCtrl::Die() {
    // The fall varies by up to a tenth: a fallSpeed of 2 gives −2 to −2.2, while the x speed is
    // kept.
    speedVector.y = -fallSpeed * (1 + 0.1f * Random::value());
    if (Animation* own = GetComponent<Animation>()) own->Stop();
    if (Animation* sprite = sprite_animation.get()) sprite->Stop();
    transform().SetPosition(transform().position() - Vec3{0, 0, kDeadZShift});
    if (Animation* sprite = sprite_animation.get())
        SpriteExtension::PlayFromPhase(*sprite, "VoronDieAnim", Random::value());
    if (!dieParticles.empty()) Resources::Instantiate(dieParticles, transform().position(), Quat::Identity());
    BaseLevelServices::PlaySound(&SoundDB::ravenDestroyed);
}

} // namespace bd
