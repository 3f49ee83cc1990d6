/*
 * Makes its collider a trigger and turns a ball's collision with other balls off on entry and on
 * again on exit.
 */
#include "road/UnCollide.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "road/Ball.h"
#include "road/Layer.h"

namespace bd {

void UnCollide::Awake() {
    if (Collider* own = GetComponent<Collider>()) own->SetTrigger(true);
    gameObject()->layer = Layer::INDEX_TRAJECTORY_BALLS();
}

void UnCollide::OnBallEnter(GameObject* other) {
    if (!other) return;
    // The search includes parents, so a collider on a child object still leads to its ball; other
    // objects are ignored.
    if (Ball* ball = other->GetComponentInParent<Ball>()) ball->set_ignore_ball_collision(true);
}

void UnCollide::OnBallExit(GameObject* other) {
    if (!other) return;
    if (Ball* ball = other->GetComponentInParent<Ball>()) ball->set_ignore_ball_collision(false);
}

void UnCollide::OnTriggerEnter(Collider& other) {
    OnBallEnter(other.gameObject());
}

void UnCollide::OnTriggerExit(Collider& other) {
    OnBallExit(other.gameObject());
}

} // namespace bd
