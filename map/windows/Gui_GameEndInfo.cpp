/*
 * Prepares one message label on start, draws it in the GUI pass and destroys its object on escape.
 */
#include "map/windows/Gui_GameEndInfo.h"

#include "engine/core/World.h"

namespace bd {

void Gui_GameEndInfo::Start() {
    Gui_WindowBase2::Start();
    messageLabel.InitUpdate();
}

void Gui_GameEndInfo::OnClientRect() {
    messageLabel.Draw();
}

void Gui_GameEndInfo::OnEscape() {
    World::Destroy(gameObject());
}

} // namespace bd
