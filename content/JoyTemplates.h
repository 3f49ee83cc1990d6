#pragma once

namespace bd {

// The gamepad templates: the three navigation cursors, the connected and disconnected pad icons, the
// over-GUI camera, the navigation manager that uses them, and the button legend.
class JoyTemplates final {
public:
    JoyTemplates() = delete;

    static constexpr const char* kCursorCircle = "JoyCursorCircle";
    static constexpr const char* kCursorQuad = "JoyCursorQuad";
    static constexpr const char* kCursorQuadQuad = "JoyCursorQuadQuad";
    static constexpr const char* kEnabledIcon = "JoyEnabledIcon";
    static constexpr const char* kDisabledIcon = "JoyDisabledIcon";
    static constexpr const char* kOverGuiCamera = "OverGUICamera";
    static constexpr const char* kManager = "JoyManager";
    static constexpr const char* kLegends = "Gui_Legends";

    static void Register();
};

} // namespace bd
