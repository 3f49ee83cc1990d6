/*
 * Sets the negated depth even when nothing is drawn, then leaves the fill to the game manager.
 */
#include "screens/gui/BackFoneTextureDrawer.h"

#include "engine/gui/GUI.h"
#include "foundation/GameManager.h"

namespace bd {

void BackFoneTextureDrawer::OnGUI() {
    GUI::depth = -guiDepth;
    if (!(color.a > 0)) return;
    if (const GameManager* gm = GameManager::instance.get()) gm->DrawBackFone(color);
}

} // namespace bd
