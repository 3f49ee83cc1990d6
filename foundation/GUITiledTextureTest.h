#pragma once

#include "engine/core/Component.h"
#include "screens/gui/TiledTextureRect.h"

namespace bd {

// Draws a tiled texture under the reference-resolution GUI matrix; `forceUpdate` rebuilds its tiles once.
class GUITiledTextureTest final : public Component {
    BD_TYPE(GUITiledTextureTest, Component)

public:
    void OnGUI() override;

    TiledTextureRect tiled;
    bool forceUpdate = true;
};

} // namespace bd
