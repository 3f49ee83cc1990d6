#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// Fills the whole screen with a colour in the GUI, behind or over other GUI by its depth.
class BackFoneTextureDrawer final : public Component {
    BD_TYPE(BackFoneTextureDrawer, Component)

public:
    void OnGUI() override;

    // The fill's GUI depth is the negative of this; it hides Component::guiDepth, which each pass
    // sets from it.
    int guiDepth = 0;
    // Nothing is drawn while its alpha is 0.
    Color color{0, 0, 0, 1};
};

} // namespace bd
