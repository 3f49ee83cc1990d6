#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class GameObject;

// When made, swaps the animated avatar of the scene for the standard one.
class MapAvatarChange final : public Component {
    BD_TYPE(MapAvatarChange, Component)

public:
    Ref<GameObject> AnimAvatar;
    Ref<GameObject> StandartAvatar;

    void Awake() override;
};

} // namespace bd
