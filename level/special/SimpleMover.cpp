/*
 * Shifts its object by speed times the chosen time step on each update, in local or in world
 * space.
 */
#include "level/special/SimpleMover.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"

namespace bd {

void SimpleMover::Update() {
    const float dt = useGameDT ? GameManager::dt : Time::deltaTime;
    Transform& t = transform();
    if (moveLocal)
        t.SetLocalPosition(t.localPosition() + speed * dt);
    else
        t.SetPosition(t.position() + speed * dt);
}

} // namespace bd
