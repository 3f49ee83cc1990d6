/*
 * On waking, destroys the other markers on its object, skipping those already being destroyed.
 */
#include "duel/SearchHeads.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

void SearchHeads::Awake() {
    for (SearchHeads* other : gameObject()->GetComponents<SearchHeads>())
        if (other != this && !other->IsDestroying()) World::Destroy(other);
}

} // namespace bd
