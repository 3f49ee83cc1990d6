#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Sprite;

// A sprite shadow that fades with its object's height: fully visible at z 0 and above, gone at
// z −`fade_len` and below.
class SpriteShadow final : public Component {
    BD_TYPE(SpriteShadow, Component)

public:
    SpriteShadow() = default;

    void Start() override;
    void Update() override;

    float fade_len = 1;
    float max_alpha = 1;
    float ref_z = 0;
    float low_z = 0;
    float last_scale = 1;
    // The sprite on this object unless set.
    Ref<Sprite> sprite;
};

} // namespace bd
