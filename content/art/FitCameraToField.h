#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// Keeps a world rectangle in view: the camera's orthographic size follows the window's aspect.
class FitCameraToField final : public Component {
    BD_TYPE(FitCameraToField, Component)
public:
    Rect field{-8, -6, 16, 12};
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

} // namespace bd
