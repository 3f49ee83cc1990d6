/*
 * Moves a beetle across the screen and runs its single attack. Step flies it until FireTest finds
 * a target, and StartAttack then holds it in place through is_fire. From there the attack clip's
 * events take over: ThrowBall releases the ball, and OnEndAttack lets the beetle fly on and
 * schedules its death. ThrowBall clears the ball reference, so a beetle that has thrown does not
 * attack again.
 */
#include "level/special/BeetleBrain.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "level/BaseLevelServices.h"
#include "level/special/BeetleSpawner.h"
#include "road/Ball.h"
#include "road/Layer.h"

namespace bd {

void BeetleBrain::Awake() {
    if (Animation* attack = attackAnimation.get()) {
        attack->OnEvent("ThrowBall", [this](const AnimationEvent&) { ThrowBall(); });
        attack->OnEvent("OnEndAttack", [this](const AnimationEvent&) { OnEndAttack(); });
    }
}

void BeetleBrain::Update() {
    Step(GameManager::dt);
}

bool BeetleBrain::FireTest() const {
    const Vec3 at = transform().position();
    const float fire = BeetleSpawner::fire_offset;
    // Both limits move inward by fire_offset: with x_range -8 to 8 and an offset of 2, it fires
    // only between -6 and 6.
    if (!(BeetleSpawner::x_range.x < at.x - fire && at.x + fire < BeetleSpawner::x_range.y)) return false;
    const Vec3 dir = velocity.x > 0 ? Vec3{1, 0, 0} : Vec3{-1, 0, 0};
    // The cast runs at z 0, the depth ThrowBall gives the ball, not at the beetle's own depth.
    return Physics::SphereCast(Vec3{at.x, at.y + yFireOffset, 0}, Ball::RADIUS(), dir, fireDistance,
                               Layer::MASK_TRAJECTORY_BALLS())
        .has_value();
}

void BeetleBrain::StartAttack() {
    is_fire = true;
    if (Animation* sprite = spriteAnimation.get()) sprite->Play("Beetle Attack");
    if (Animation* attack = attackAnimation.get()) attack->Play(attackClip);
}

void BeetleBrain::Step(float dt) {
    if (ball.get() && !is_fire && FireTest()) StartAttack();
    if (is_fire) return;
    transform().SetPosition(transform().position() + velocity * dt);
    // Only the far edge counts, because a beetle starts beyond the near one. With edges at -8 and
    // 8 and radius 1, one flying right starts at -9 and is removed past 9.
    const float x = transform().position().x;
    const bool gone =
        velocity.x > 0 ? x > BeetleSpawner::x_range.y + radius : x < BeetleSpawner::x_range.x - radius;
    if (!gone) return;
    if (Ball* carried = ball.get()) carried->DestroyBall(false);
    World::Destroy(gameObject());
}

void BeetleBrain::ThrowBall() {
    Ball* carried = ball.get();
    if (!carried) return;
    carried->transform().SetParent(nullptr, true);
    Vec3 at = carried->transform().position();
    at.z = 0;
    carried->transform().SetPosition(at);
    carried->FireDir(velocity.x > 0 ? Vec3{1, 0, 0} : Vec3{-1, 0, 0}, GamePrefs::instance()->FIRE_BALL_SPEED);
    // A beetle's ball: it starts no match check when it grows into a ring.
    carried->parent_id = 1;
    ball = BallRef();
    // Scaled last, since the throw direction above is read from the sign of velocity.x.
    velocity = velocity * speedFactorAfterFire;
}

void BeetleBrain::OnEndAttack() {
    if (Animation* sprite = spriteAnimation.get()) sprite->Play("Beetle Fly");
    is_fire = false;
    Invoke(
        "DieWitchFX", [this] { DieWitchFX(); }, afterFireTime);
}

void BeetleBrain::DieWitchFX() {
    BaseLevelServices::PlaySound(&SoundDB::beetleDie);
    if (!dieFX.empty()) Resources::Instantiate(dieFX, transform().position(), transform().rotation());
    if (Ball* carried = ball.get()) carried->DestroyBall(true);
    ball = BallRef();
    World::Destroy(gameObject());
}

} // namespace bd
