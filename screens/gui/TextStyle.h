#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"

#include <optional>
#include <string>

namespace bd {

class GUISkin;

// A few text settings turned into a GUI style derived from a named style of the game's skin.
class TextStyle final {
public:
    // Builds from the game skin's baseStyle; an empty name logs "baseStyle is empty!" and builds nothing,
    // a missing style is logged by the skin ("Style not found: ") and still gives a usable style.
    void Init();
    void Init(GUISkin& skin);
    // Builds from a copy of `style`.
    void Init(const GUIStyle& style);
    // Applies the text settings to the built style; with foceUpdateBaseStyle set, rebuilds it from the
    // game skin's baseStyle first.
    void UpdateStyle();
    // Init() then UpdateStyle().
    void InitUpdate();
    bool IsInited() const { return _gui_style.has_value(); }
    // The same settings, building its own style at first use.
    TextStyle Clone() const;
    // The built style, building it from the game skin first when there is none or a rebuild is asked.
    operator const GUIStyle&();
    const GUIStyle& gui_style() { return *this; }

    // Skin style the text style starts from.
    std::string baseStyle = "Label";
    bool foceUpdateBaseStyle = false;
    int fontSize = 20;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::MiddleLeft;
    Color textColor = Color::White();
    bool wordWrap = true;

private:
    std::optional<GUIStyle> _gui_style;
};

} // namespace bd
