#include "net/Gui_AddPrize.h"

#include "foundation/GameManager.h"
#include "screens/states/States.h"

namespace bd {

void Gui_AddPrize::OnPressButton() {
    Gui_BaseInfoWindow::OnPressButton();
    if (!States::AddPrize.is_current()) return;
    States::AddPrize.OnReturn();
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

void Gui_AddPrize::OnEscape() {
    OnPressButton();
}

} // namespace bd
