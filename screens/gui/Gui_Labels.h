#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"

#include <string>
#include <vector>

namespace bd {

// Localized labels pinned to scene points, drawn in one drawing pass at the GUI positions of their
// points through the main camera.
class Gui_Labels final : public Component {
    BD_TYPE(Gui_Labels, Component)

public:
    struct Label {
        std::string locID;
        // World point the label is centred on.
        Vec3 pos{};
        std::string text;
        Rect rect{};
    };

    void Start() override;
    void OnGUI() override;

    // Height of each label's box.
    float baseSize = 70;
    std::string skinStyle;
    std::vector<Label> labels;
    GUIStyle style = GUIStyle::none();
};

} // namespace bd
