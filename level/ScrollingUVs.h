#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace bd {

// Scrolls a texture of the object's renderer: the offset grows by `uvAnimationRate` per second.
class ScrollingUVs final : public Component {
    BD_TYPE(ScrollingUVs, Component)
public:
    // Texture units per second.
    Vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    Vec2 initTile{1, 1};
    Vec2 uvOffset{0, 0};

    void LateUpdate() override;
};

} // namespace bd
