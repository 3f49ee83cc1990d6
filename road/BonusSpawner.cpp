/*
 * Draws one random kind from the list and throws a ball of it; an empty list or a failed creation
 * throws nothing.
 */
#include "road/BonusSpawner.h"

#include "foundation/ExtensionMethods.h"
#include "road/Ball.h"
#include "road/Bonus.h"

namespace bd {

void BonusSpawner::Spawn(const std::vector<Ball*>& /*balls*/, Vec3 spawn_pos) {
    if (collapseBonuses.empty()) return;
    Ball* ball = Bonus::Create(ExtensionMethods::RandomElement(collapseBonuses), BALL_TYPE::NONE);
    if (!ball) return;
    ball->transform().SetPosition(spawn_pos);
    ball->Throw();
}

} // namespace bd
