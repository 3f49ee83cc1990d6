/*
 * Draws a tiled texture on repaint events under the shared GUI matrix, first rebuilding its tiles
 * if that was requested.
 */
#include "foundation/GUITiledTextureTest.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "screens/gui/AspectKeeper.h"

namespace bd {

void GUITiledTextureTest::OnGUI() {
    GUI::matrix = AspectKeeper::guiMatrix;
    if (forceUpdate) {
        tiled.UpdateData();
        forceUpdate = false;
    }
    if (Event::current().type == EventType::Repaint) tiled.Draw();
}

} // namespace bd
