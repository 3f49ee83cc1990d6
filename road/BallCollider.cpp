/*
 * Turns physics contacts and trigger entries into ball destruction: the two hooks pass on the
 * other object, and the handlers check their own flag before looking for a Ball through
 * GetComponentInParent.
 */
#include "road/BallCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "road/Ball.h"

namespace bd {

void BallCollider::OnBallCollide(GameObject* other) {
    // Both flags start false, so a fresh component destroys nothing until one is set.
    if (!destroyBallOnCollide || !other) return;
    if (Ball* ball = other->GetComponentInParent<Ball>()) ball->DestroyBall(true);
}

void BallCollider::OnBallTrigger(GameObject* other) {
    if (!destroyBallOnTrigger || !other) return;
    if (Ball* ball = other->GetComponentInParent<Ball>()) ball->DestroyBall(true);
}

void BallCollider::OnCollisionEnter(const Collision& collision) {
    OnBallCollide(collision.gameObject());
}

void BallCollider::OnTriggerEnter(Collider& other) {
    OnBallTrigger(other.gameObject());
}

} // namespace bd
