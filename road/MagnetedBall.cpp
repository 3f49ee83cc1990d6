/*
 * Drives a ball towards its target one frame at a time. In IN_TRAJECTORY the ball stays where it
 * is and its node trembles; in IN_FLY it waits out fly_pause, leaves its train and is fired again
 * each frame at the target's last known position.
 */
#include "road/MagnetedBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "road/Ball.h"
#include "road/TrainManager.h"

namespace bd {

void MagnetedBall::Start() {
    ball = GetComponent<Ball>();
}

void MagnetedBall::Update() {
    if (target_ball && target_ball->IsLive()) {
        // The target is followed only while it carries a bonus. Once the reference is dropped,
        // last_target_pos keeps the final position for Aim.
        if (target_ball->bonus)
            last_target_pos = target_ball->transform().position();
        else
            target_ball.reset();
    }
    Ball* own = ball.get();
    if (!own) return;

    if (state == State::IN_FLY) {
        if (fly_pause > 0) {
            fly_pause -= Time::deltaTime;
            if (fly_pause > 0) return;
            if (TrainManager::instance) TrainManager::instance->ExcludeBallFromTrain(own);
            own->SetState(Ball::State::FLY);
            Aim();
        }
        // Speed compounds per frame, 10 becoming 11 and then 12.1; Aim must follow to pass the new
        // speed to the ball.
        own->fly_speed *= 1.1f;
        Aim();
        if (target_ball && target_ball->IsLive() &&
            Vec3::Distance(target_ball->transform().position(), own->transform().position()) < Ball::RADIUS())
            own->DestroyBall(true);
        return;
    }

    Transform* node = own->NodeTransform();
    if (!target_ball || !target_ball->gameObject()->activeInHierarchy()) {
        // Recentres the node so that no tremble offset remains after this component is gone.
        if (node) node->SetLocalPosition(Vec3::Zero());
        World::Destroy(this);
        return;
    }
    if (node) node->SetLocalPosition(Vec3{Random::Range(-0.02f, 0.02f), Random::Range(-0.02f, 0.02f), 0});
}

void MagnetedBall::Aim() {
    Ball* own = ball.get();
    if (!own) return;
    const Vec3 dir = (last_target_pos - own->transform().position()).Normalized();
    own->FireDir(dir, own->fly_speed);
}

} // namespace bd
