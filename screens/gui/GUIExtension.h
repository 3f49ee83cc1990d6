#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace bd {

class GUISkin;

// Small drawing routines of the game's immediate-mode GUI.
class GUIExtension final {
public:
    GUIExtension() = delete;

    // The game manager's skin; the engine's plain one while there is none.
    static std::shared_ptr<GUISkin> GameSkin();

    // A bar filled to k1 (0 to 1): green on red, or the given colours, in the game skin's boxes. The
    // GUI skin goes back to the default one and the GUI colour to the one found on entry.
    static void DrawProgress(Rect rect, float k1);
    static void DrawProgress(Rect rect, float k1, Color fill_color, Color fone_color);
    // A button whose text is outlined: the text drawn four times in btnOutlineColor, moved by the
    // offset left, right, down and up, then the button itself. `style` names a skin style.
    static bool OutlineTextButton(const std::string& text, Rect rect, const GUIStyle& style,
                                  Color btnOutlineColor, float btnOutlineOffset);
    static bool OutlineTextButton(const std::string& text, Rect rect, std::string_view style,
                                  Color btnOutlineColor, float btnOutlineOffset);
};

} // namespace bd
