#include "screens/gui/TextStyle.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"
#include "screens/gui/GUIExtension.h"

#include <memory>

namespace bd {

void TextStyle::Init(const GUIStyle& style) {
    _gui_style = style;
}

void TextStyle::InitFromSkin() {
    if (baseStyle.empty()) {
        Log::Error("baseStyle is empty!");
        return;
    }
    // A missing style is logged by the skin, which answers a plain label style of that name.
    Init(GUIExtension::GameSkin()->GetStyle(baseStyle));
}

void TextStyle::UpdateStyle() {
    if (foceUpdateBaseStyle) {
        foceUpdateBaseStyle = false;
        InitFromSkin();
    }
    if (!_gui_style) return;
    _gui_style->fontSize = fontSize;
    _gui_style->alignment = textAnchor;
    _gui_style->fontStyle = fontStyle;
    _gui_style->normal.textColor = textColor;
    _gui_style->wordWrap = wordWrap;
}

TextStyle::operator const GUIStyle&() {
    if (!_gui_style || foceUpdateBaseStyle) {
        foceUpdateBaseStyle = false;
        InitFromSkin();
        UpdateStyle();
    }
    if (!_gui_style) _gui_style = GUIStyle();
    return *_gui_style;
}

} // namespace bd
