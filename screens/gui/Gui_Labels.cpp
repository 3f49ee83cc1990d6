/*
 * Draws localized labels at world points. Start measures each text once, and OnGUI projects its
 * point again on every pass.
 */
#include "screens/gui/Gui_Labels.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LocDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

void Gui_Labels::Start() {
    style = GUIExtension::GameSkin()->GetStyle(skinStyle);
    for (Label& l : labels) {
        l.text = LocDB::Get(l.locID);
        const float width = style.CalcSize(GUIContent(l.text)).x;
        // The box is centred on the origin, so adding the projected point centres it there: width
        // 100 and baseSize 70 give {-50, -35, 100, 70}.
        l.rect = {-width / 2, -baseSize / 2, width, baseSize};
    }
}

void Gui_Labels::OnGUI() {
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::skin = GUIExtension::GameSkin();
    for (const Label& l : labels) {
        const Vec3 at = AspectKeeper::WorldToGameGUI(l.pos);
        GUI::Label(ExtensionMethods::Offset(l.rect, at.x, at.y), GUIContent(l.text), style);
    }
}

} // namespace bd
