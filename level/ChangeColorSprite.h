#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// Every frame gives the sprite on its object the colour `_Color`, so animating `_Color` recolours it.
class ChangeColorSprite final : public Component {
    BD_TYPE(ChangeColorSprite, Component)
public:
    Color _Color = Color::White();

    void Update() override;
};

} // namespace bd
