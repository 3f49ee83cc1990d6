/*
 * Replaces the preview with the backdrop at start. The preview is destroyed last, so an empty name
 * or a failed copy leaves it in place.
 */
#include "map/world/MapFone.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace bd {

void MapFone::Start() {
    if (mapFonePrefabName.empty()) return;
    GameObject* fone = Resources::Instantiate(mapFonePrefabName);
    if (!fone) return;
    fone->transform().SetParent(&transform(), false);
    fone->transform().SetLocalPosition(Vec3{0, 0, 0});
    if (GameObject* preview = previewMap.get()) World::Destroy(preview);
}

} // namespace bd
