/*
 * Sends a ball that enters the trigger outward from the reflector's centre at FIRE_BALL_SPEED;
 * Start puts the object on the trajectory-ball layer.
 */
#include "road/BallReflector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GamePrefs.h"
#include "road/Ball.h"
#include "road/Layer.h"

namespace bd {

void BallReflector::Start() {
    gameObject()->layer = Layer::INDEX_TRAJECTORY_BALLS();
}

void BallReflector::OnBallEnter(GameObject* other) {
    if (!other) return;
    Ball* ball = other->GetComponentInParent<Ball>();
    if (!ball) return;
    // The direction drops z before normalising: an offset of (3, 4, 7) fires along (0.6, 0.8, 0).
    const Vec3 offset = ball->transform().position() - transform().position();
    // Re-fired in the play plane, away from the reflector's centre.
    const Vec3 dir = offset.Length() > 1e-5f ? Vec3{offset.x, offset.y, 0}.Normalized() : Vec3{};
    ball->FireDir(dir, GamePrefs::instance()->FIRE_BALL_SPEED);
}

void BallReflector::OnTriggerEnter(Collider& other) {
    OnBallEnter(other.gameObject());
}

} // namespace bd
