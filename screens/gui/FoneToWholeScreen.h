#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class GameObject;

// Scales a background made for refWidth:refHeight up so that it covers wider screens, moving the side
// objects outwards with it.
class FoneToWholeScreen final : public Component {
    BD_TYPE(FoneToWholeScreen, Component)

public:
    // Records the side objects' x, then scales.
    void Awake() override;
    // Scale k = 1 up to the reference aspect, screen aspect / reference aspect beyond it; the side
    // objects' x become k times their recorded x. Called again after a resolution change.
    void UpdateScale();

    int refWidth = 1920;
    int refHeight = 1080;
    // Children whose local x follows the scale.
    std::vector<Ref<GameObject>> xScaleObjects;
    // Their local x at creation.
    std::vector<float> initXScalePos;
};

} // namespace bd
