/*
 * Calls InitGMInstance only while GameManager::instance is empty; otherwise the spawner merely
 * removes itself.
 */
#include "foundation/GameManagerSpawner.h"

#include "engine/core/World.h"
#include "foundation/GameManager.h"

namespace bd {

void GameManagerSpawner::Awake() {
    if (!GameManager::instance) GameManager::InitGMInstance();
    World::Destroy(gameObject());
}

} // namespace bd
