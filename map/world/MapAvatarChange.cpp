/*
 * Switches AnimAvatar off and StandartAvatar on when woken, skipping a reference that is null.
 */
#include "map/world/MapAvatarChange.h"

#include "engine/core/GameObject.h"

namespace bd {

void MapAvatarChange::Awake() {
    if (GameObject* anim = AnimAvatar.get()) anim->SetActive(false);
    if (GameObject* standard = StandartAvatar.get()) standard->SetActive(true);
}

} // namespace bd
