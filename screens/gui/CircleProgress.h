#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Sprite;

// A circular progress made of two half-disc scene sprites turned about z: the left one covers the first
// half of the circle, the right one the second. Owners animate curProgress with tweens.
class CircleProgress final : public Component {
    BD_TYPE(CircleProgress, Component)

public:
    float curProgress() const { return progressK1; }
    // Kept within [0, 1]; turns and shows the half-discs.
    void set_curProgress(float value);

    void Start() override;

    Ref<Sprite> leftFone;
    Ref<Sprite> rightFone;
    float progressK1 = 0;

private:
    void Apply();
};

} // namespace bd
