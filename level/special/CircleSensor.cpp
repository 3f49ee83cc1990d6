/*
 * Turns a sphere collider into a loss detector by querying the physics layer of trajectory balls
 * each update and handing the first live ball found to the running CircleLevel.
 */
#include "level/special/CircleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "level/special/CircleLevel.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Layer.h"

#include <algorithm>
#include <cmath>

namespace bd {

void CircleSensor::Awake() {
    cached_transform_ = &transform();
    collider_ = GetComponent<SphereCollider>();
    if (collider_) collider_->SetTrigger(true);
}

float CircleSensor::Radius() const {
    if (!collider_) return 0;
    const Vec3 s = transform().lossyScale();
    // The largest axis scale counts, whatever its sign: radius 0.5 under scale (1, -2, 1) gives 1.
    return collider_->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void CircleSensor::Update() {
    CircleLevel* level = CircleLevel::instance.get();
    if (!level || !collider_) return;
    const Vec3 at = cached_transform_->position();
    for (Collider* c : Physics::OverlapSphere(at, Radius(), Layer::MASK_TRAJECTORY_BALLS())) {
        // The collider may sit on a child object, so the ball is looked up through the parents.
        Ball* ball = c->gameObject()->GetComponentInParent<Ball>();
        if (!ball || !ball->IsLive()) continue;
        level->OnCollide(ball, this);
        // One contact is enough to lose, so the other overlaps are not reported.
        return;
    }
}

void CircleSensor::Die() {
    const GameManager* gm = GameManager::instance.get();
    if (const BallInfo* red = gm ? gm->GetBall(BALL_TYPE::COLOR3_RED) : nullptr;
        red && !red->spellSound.empty())
        SoundManager::Play(red->spellSound);
    if (!dieFX.empty()) Resources::Instantiate(dieFX, transform().position());
    Transform* parent = transform().parent();
    // The parent goes when there is one, taking this object and its siblings along.
    World::Destroy(parent ? parent->gameObject() : gameObject());
}

} // namespace bd
