/*
 * Removes the component as it wakes; Defaults copies the shared starting values over its settings.
 */
#include "level/WaterCycles.h"

#include "engine/core/World.h"

namespace bd {

void WaterCycles::Awake() {
    World::Destroy(this);
}

void WaterCycles::Defaults() {
    size = WaterCirclesDefaults::size;
    lifespan = WaterCirclesDefaults::lifespan;
    size_grow = WaterCirclesDefaults::size_grow;
}

} // namespace bd
