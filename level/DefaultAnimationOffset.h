#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// Starts its object's default animation clip at a phase (`offsetK1` of its length, a random one when
// negative) and a random speed in [speedSpread.x, speedSpread.y], so repeated decorations differ.
class DefaultAnimationOffset final : public Component {
    BD_TYPE(DefaultAnimationOffset, Component)
public:
    float offsetK1 = 0;
    Vec2 speedSpread{1, 1};

    void Start() override;
};

} // namespace bd
