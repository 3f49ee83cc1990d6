/*
 * Handles balls at a trigger volume in one of two modes picked by destroyOnEnterAndFX: on entry it
 * only raises OnBallCatch and leaves the outcome to the listeners, on exit it destroys the ball
 * itself without the effect. Start makes the collider a trigger and settles the mode.
 */
#include "road/BallKillTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameManager.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"

namespace bd {

void BallKillTrigger::Start() {
    if (Collider* own = GetComponent<Collider>()) own->SetTrigger(true);
    // LocalMP is looked at only here, so switching it later does not change the mode.
    if (GameManager::instance && GameManager::instance->LocalMP) destroyOnEnterAndFX = false;
}

void BallKillTrigger::OnBallEnter(GameObject* other) {
    if (!destroyOnEnterAndFX || !other) return;
    if (Ball* ball = other->GetComponentInParent<Ball>())
        LogicEvents::OnBallCatch.Raise(ball, GetComponent<Collider>());
}

void BallKillTrigger::OnBallExit(GameObject* other) {
    if (destroyOnEnterAndFX || !other) return;
    if (Ball* ball = other->GetComponentInParent<Ball>()) ball->DestroyBall(false);
}

void BallKillTrigger::OnTriggerEnter(Collider& other) {
    OnBallEnter(other.gameObject());
}

void BallKillTrigger::OnTriggerExit(Collider& other) {
    OnBallExit(other.gameObject());
}

} // namespace bd
