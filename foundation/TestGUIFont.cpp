/*
 * Redraws a sample text so that changes to the named base style show at once.
 */
#include "foundation/TestGUIFont.h"

#include "engine/gui/GUI.h"

namespace bd {

void TestGUIFont::Refresh() {
    textStyle.baseStyle = baseStyleName;
    // Set before each update to force the base style to be applied again.
    textStyle.foceUpdateBaseStyle = true;
    textStyle.UpdateStyle();
}

void TestGUIFont::Update() {
    Refresh();
}

void TestGUIFont::OnGUI() {
    Refresh();
    GUI::Label(rect, GUIContent(text));
    GUI::Label(Rect{rect.x, rect.y + y, rect.width, rect.height}, GUIContent(text), textStyle.gui_style());
}

} // namespace bd
