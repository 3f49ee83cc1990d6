/*
 * Destroys the whole object that carries the marker, not just the component, when it starts.
 */
#include "screens/states/StatesStarter.h"

#include "engine/core/World.h"

namespace bd {

void StatesStarter::Start() {
    World::Destroy(gameObject());
}

} // namespace bd
