/*
 * Enables listed objects before destroying others, so one in both lists is still destroyed; empty
 * references are passed over.
 */
#include "foundation/XboxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

void XboxManager::Start() {
    for (const Ref<GameObject>& go : EnableObjects)
        if (GameObject* g = go.get()) g->SetActive(true);
    for (const Ref<GameObject>& go : DestroyObjects)
        if (GameObject* g = go.get()) World::Destroy(g);
    World::Destroy(gameObject());
}

} // namespace bd
