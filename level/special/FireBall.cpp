/*
 * Spawns a shot's hit bursts, adding the big one only when the charge is strictly above its
 * threshold.
 */
#include "level/special/FireBall.h"

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace bd {

void FireBall::OnDie() {
    const Vec3 at = transform().position() - Vec3{0, 0, 1};
    if (!dieParticles.empty()) Resources::Instantiate(dieParticles, at, Quat::Identity());
    if (damageK1 > showBigFfterK1Damage && !bigDieParticles.empty())
        Resources::Instantiate(bigDieParticles, at, Quat::Identity());
}

} // namespace bd
