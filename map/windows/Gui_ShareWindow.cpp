#include "map/windows/Gui_ShareWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

void Gui_ShareWindow::Start() {
    textLabel.InitUpdate();
    OnButtonClick.Add([this] { World::Destroy(gameObject()); });
    Gui_BaseInfoWindow::Start();
}

void Gui_ShareWindow::OnClientRect() {
    textLabel.Draw(textToShare);
    Gui_BaseInfoWindow::OnClientRect();
}

} // namespace bd
