#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// Tries the GUI matrix, windows and groups: four toggles choose how the content button is drawn.
class GUIWindow final : public Component {
    BD_TYPE(GUIWindow, Component)

public:
    void OnGUI() override;

    bool UseGuiMatrix = false;
    bool UseWindow = false;
    bool UseFix = false;
    bool UseGroup = false;
    // Clicks of the two buttons.
    int buttonClicks = 0;
    int windowButtonClicks = 0;

private:
    // The content button, at `origin` of the current coordinates.
    void DrawContent(Vec2 origin);
};

} // namespace bd
