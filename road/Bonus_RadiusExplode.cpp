/*
 * Turns a hit by the bomb ball into collapses around it. The bomb gathers the balls in its radius,
 * destroys itself, then reports the remaining ones to LogicEvents one colour at a time.
 */
#include "road/Bonus_RadiusExplode.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "level/LogicEvents.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/Layer.h"

#include <vector>

namespace bd {

void Bonus_RadiusExplode::OnCollision(Ball* /*with*/) {
    ActivateBonus();
}

void Bonus_RadiusExplode::ActivateBonus() {
    std::shared_ptr<Bonus> keep = shared_from_this(); // the bomb ball drops its bonus when freed
    Ball* bomb = GetBall();
    if (!bomb) return;
    const std::vector<Collider*> found = Physics::OverlapSphere(
        bomb->transform().position(), ShopDB::BONUS_BOMB_RADIUS, Layer::MASK_TRAJECTORY_BALLS());
    if (found.empty()) return; // nothing near: the bomb flies on
    // Held as Ref so that the loop below can test whether a ball still exists after earlier
    // collapses.
    std::vector<Ref<Ball>> kept;
    for (Collider* c : found)
        if (Ball* b = c->gameObject()->GetComponentInParent<Ball>(); b && b != bomb) kept.emplace_back(b);

    bomb->DestroyBall(true);

    for (int color = 0; color < kBallColorCount; ++color) {
        LogicEvents::BallList run;
        // Liveness and colour are read afresh for each colour, since a collapse may change both.
        // Two balls of one colour and one of another give two events.
        for (const Ref<Ball>& b : kept)
            if (b && b->IsLive() && b->type == BallColor(color)) run.push_back(b.get());
        if (!run.empty()) LogicEvents::OnCollapseBalls(run, true);
    }
}

} // namespace bd
