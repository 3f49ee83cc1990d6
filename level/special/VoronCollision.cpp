#include "level/special/VoronCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "level/special/FireBall.h"
#include "level/special/VoronCtrl.h"
#include "road/Ball.h"

namespace bd {

void VoronCollision::OnBall(Ball* ball) {
    // Only the plane's shots: coins dropped by a dying crow pass its hit box.
    if (!ball || !ball->IsLive() || ball->state != Ball::State::SAMOLET_FIRED) return;
    // Read before the ball goes back to its pool.
    FireBall* fb = ball->gameObject()->GetComponentInChildren<FireBall>(true);
    const float k = fb ? fb->damageK1 : 0;
    const float radius = fb ? fb->maxDamageRadius : 0;
    const float damage = fb ? fb->damage : 0;
    const Vec3 at = transform().position();
    // A shot at a crow still far to the right is lost without a burst.
    const bool hits = fb && at.x <= maxVoronHitDistance;
    if (hits) fb->OnDie();
    ball->DestroyBall(false);
    if (!hits) return;
    Transform* parent = transform().parent();
    if (VoronCtrl* own = parent ? parent->gameObject()->GetComponent<VoronCtrl>() : nullptr)
        own->OnHit(damage);
    const float reach = radius * k;
    for (VoronCtrl* crow : World::FindObjectsOfType<VoronCtrl>()) {
        if (crow->gameObject() == gameObject()) continue;
        if ((crow->transform().position() - at).SqrLength() <= reach * reach) crow->OnHit(damage);
    }
}

void VoronCollision::OnTriggerEnter(Collider& other) {
    if (GameObject* go = other.gameObject()) OnBall(go->GetComponentInParent<Ball>());
}

void VoronCollision::OnCollisionEnter(const Collision& collision) {
    if (collision.collider) OnBall(collision.collider->gameObject()->GetComponentInParent<Ball>());
}

} // namespace bd
