#pragma once

#include "engine/gui/GUIStyle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// A set of named styles. The built-in ones have fields; custom ones are added by name.
class GUISkin {
public:
    GUISkin();

    // The engine's plain skin: grey boxes and buttons, DejaVu Sans, drawn in code.
    static std::shared_ptr<GUISkin> Default();

    // The named style, built-in or custom (names match in any case). A missing one logs
    // "Style not found: " + name each time and answers a plain label-like style of that name.
    GUIStyle& GetStyle(std::string_view name);
    // The named style or null, without logging.
    GUIStyle* FindStyle(std::string_view name);
    // Adds or replaces the style of that name (a built-in one too).
    GUIStyle& AddStyle(GUIStyle style);

    std::string name = "Default";
    GUIStyle box{"box"}, button{"button"}, toggle{"toggle"}, label{"label"}, window{"window"};
    GUIStyle horizontalSlider{"horizontalslider"}, horizontalSliderThumb{"horizontalsliderthumb"};
    GUIStyle horizontalScrollbar{"horizontalscrollbar"}, horizontalScrollbarThumb{"horizontalscrollbarthumb"};
    GUIStyle verticalScrollbar{"verticalscrollbar"}, verticalScrollbarThumb{"verticalscrollbarthumb"};
    GUIStyle scrollView{"scrollview"}, textField{"textfield"}, textArea{"textarea"};
    GUIStyle verticalSlider{"verticalslider"}, verticalSliderThumb{"verticalsliderthumb"};

private:
    GUIStyle* BuiltIn(std::string_view name);
    std::vector<GUIStyle*> BuiltIns();

    std::map<std::string, GUIStyle, std::less<>> custom_;
    std::map<std::string, GUIStyle, std::less<>> missing_;
};

} // namespace bd
