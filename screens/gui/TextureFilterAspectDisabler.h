#pragma once

#include "engine/core/Component.h"

namespace bd {

// On a rendered object whose picture is drawn pixel for pixel: once the GUI scale changes, its
// material's main texture is filtered bilinearly.
class TextureFilterAspectDisabler final : public Component {
    BD_TYPE(TextureFilterAspectDisabler, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Set once the filter was switched.
    bool enableFilter = false;

private:
    void OnGUIMatrixChanged();
    int listener_ = 0;
};

} // namespace bd
