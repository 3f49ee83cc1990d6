#pragma once

#include "engine/core/Component.h"

namespace bd {

// Strips the costly image effects from its camera's object when started: the bloom and the
// colour-correction components, when the object has them.
class GraphicSwitch final : public Component {
    BD_TYPE(GraphicSwitch, Component)

public:
    // Type names of the image effects removed.
    static constexpr const char* kBloom = "Bloom";
    static constexpr const char* kColorCorrection = "ColorCorrectionCurves";

    void Start() override;
};

} // namespace bd
