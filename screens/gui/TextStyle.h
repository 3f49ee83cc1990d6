#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"

#include <optional>
#include <string>

namespace bd {

// A few text settings turned into a GUI style derived from a base style.
class TextStyle final {
public:
    // Builds from a copy of `style`.
    void Init(const GUIStyle& style);
    // Applies the text settings to the built style; with foceUpdateBaseStyle set, rebuilds it from the
    // skin's baseStyle first.
    void UpdateStyle();
    bool IsInited() const { return _gui_style.has_value(); }
    // The built style, building it from the skin first when there is none or a rebuild is asked.
    operator const GUIStyle&();

    // Skin style the text style starts from.
    std::string baseStyle = "Label";
    bool foceUpdateBaseStyle = false;
    int fontSize = 20;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::MiddleLeft;
    Color textColor = Color::White();
    bool wordWrap = true;

private:
    // Takes the game skin's baseStyle.
    void InitFromSkin();

    std::optional<GUIStyle> _gui_style;
};

} // namespace bd
