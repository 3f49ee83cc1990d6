/*
 * Runs the base setup, clears `isOff` on the shared control and then destroys itself.
 */
#include "level/RocketButtonControlP2.h"

#include "engine/core/World.h"

namespace bd {

void RocketButtonControlP2::Awake() {
    RocketButtonControl::Awake();
    if (RocketButtonControl* shared = Instance()) shared->isOff = false;
    isOff = false;
    World::Destroy(this);
}

} // namespace bd
