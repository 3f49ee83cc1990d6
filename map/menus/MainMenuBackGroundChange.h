#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class GameObject;

// When made, shows the scene's old backdrop and removes its own object.
class MainMenuBackGroundChange final : public Component {
    BD_TYPE(MainMenuBackGroundChange, Component)

public:
    Ref<GameObject> OldFone;

    void Awake() override;
};

} // namespace bd
