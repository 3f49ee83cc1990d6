#pragma once

#include "engine/core/Component.h"

namespace bd {

// Starts the default sprite animation of its object from a random phase.
class RandomStartSpriteAnim final : public Component {
    BD_TYPE(RandomStartSpriteAnim, Component)
public:
    void Start() override;
};

} // namespace bd
