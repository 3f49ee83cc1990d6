/*
 * Draws one picture, then its label, whose key is settled before the base Start.
 */
#include "map/menus/Gui_PlaneHelp.h"

namespace bd {

void Gui_PlaneHelp::Start() {
    if (!phraseID.empty()) helpLabel.locID = phraseID;
    Gui_HelpBase::Start();
}

void Gui_PlaneHelp::OnClientRect() {
    helpImage.Draw();
    helpLabel.Draw();
}

} // namespace bd
