/*
 * Each late update puts the object at an offset from one side's launcher, asking the manager for
 * that launcher again once the remembered one is gone.
 */
#include "content/duel/LauncherFollower.h"

#include "engine/core/GameObject.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"

namespace bd {

void LauncherFollower::LateUpdate() {
    if (!rocket_.alive() && RocketManager::IsInstanced())
        rocket_ = RocketManager::instance()->GetRocket(player);
    const Rocket* rocket = rocket_.get();
    if (!rocket) return;
    const Vec3 at = rocket->transform().position() + offset;
    // Only x and y follow; the object keeps its own z.
    transform().SetPosition(Vec3{at.x, at.y, transform().position().z});
}

} // namespace bd
