#pragma once

#include "engine/core/Component.h"

namespace bd {

// Placed in the scenes: makes the game manager when there is none, then removes its own object.
class GameManagerSpawner final : public Component {
    BD_TYPE(GameManagerSpawner, Component)

public:
    void Awake() override;
};

} // namespace bd
