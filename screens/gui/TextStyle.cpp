#include "screens/gui/TextStyle.h"

#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"
#include "screens/gui/GUIExtension.h"

#include <memory>

namespace bd {

void TextStyle::Init() {
    Init(*GUIExtension::GameSkin());
}

void TextStyle::Init(GUISkin& skin) {
    if (baseStyle.empty()) {
        Log::Error("baseStyle is empty!");
        return;
    }
    // A missing style is logged by the skin, which answers a plain label style of that name.
    Init(skin.GetStyle(baseStyle));
}

void TextStyle::Init(const GUIStyle& style) {
    _gui_style = style;
}

void TextStyle::UpdateStyle() {
    if (foceUpdateBaseStyle) {
        foceUpdateBaseStyle = false;
        Init();
    }
    if (!_gui_style) return;
    _gui_style->fontSize = fontSize;
    _gui_style->alignment = textAnchor;
    _gui_style->fontStyle = fontStyle;
    _gui_style->normal.textColor = textColor;
    _gui_style->wordWrap = wordWrap;
}

void TextStyle::InitUpdate() {
    Init();
    UpdateStyle();
}

TextStyle TextStyle::Clone() const {
    TextStyle clone;
    clone.baseStyle = baseStyle;
    clone.textAnchor = textAnchor;
    clone.fontSize = fontSize;
    clone.fontStyle = fontStyle;
    clone.textColor = textColor;
    clone.wordWrap = wordWrap;
    clone.foceUpdateBaseStyle = true;
    return clone;
}

TextStyle::operator const GUIStyle&() {
    if (!_gui_style || foceUpdateBaseStyle) {
        foceUpdateBaseStyle = false;
        Init();
        UpdateStyle();
    }
    // An empty base style builds nothing: draw with a plain style.
    if (!_gui_style) _gui_style = GUIStyle();
    return *_gui_style;
}

} // namespace bd
