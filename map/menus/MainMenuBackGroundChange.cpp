/*
 * On waking, activates the referenced object if it still exists, then destroys its own object.
 */
#include "map/menus/MainMenuBackGroundChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

void MainMenuBackGroundChange::Awake() {
    if (GameObject* fone = OldFone.get()) fone->SetActive(true);
    World::Destroy(gameObject());
}

} // namespace bd
