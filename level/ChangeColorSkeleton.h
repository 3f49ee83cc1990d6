#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace bd {

// Colours the atlas material of the skeletal animation on its object with `ArmatureColor` every frame,
// and puts the colour it found back when destroyed. The material is shared: every skeleton drawn with
// it changes colour.
class ChangeColorSkeleton final : public Component {
    BD_TYPE(ChangeColorSkeleton, Component)
public:
    Color ArmatureColor = Color::White();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MaterialPtr material_;
    Color saved_ = Color::White();
};

} // namespace bd
