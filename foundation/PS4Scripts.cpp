/*
 * Awake destroys the whole object, while Update works on the flags alone.
 */
#include "foundation/PS4Scripts.h"

#include "engine/core/World.h"

namespace bd {

void PS4Scripts::Awake() {
    World::Destroy(gameObject());
}

void PS4Scripts::Update() {
    if (NpReady && NpUserChange) StartRegTrophy = false;
}

} // namespace bd
