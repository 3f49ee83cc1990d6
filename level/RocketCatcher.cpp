/*
 * Looks for a ball on the entering collider's object or its parents and raises OnBallCatch with
 * this object's own collider.
 */
#include "level/RocketCatcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"

namespace bd {

void RocketCatcher::OnTriggerEnter(Collider& other) {
    GameObject* go = other.gameObject();
    Ball* ball = go ? go->GetComponentInParent<Ball>() : nullptr;
    if (ball) LogicEvents::OnBallCatch.Raise(ball, GetComponent<Collider>());
}

} // namespace bd
