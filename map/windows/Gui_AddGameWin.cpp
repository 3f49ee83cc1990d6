/*
 * Shows the launcher won on an additional level. A button click is bound to OnEscape, which hands
 * over to the level result state on its first call and ignores later ones.
 */
#include "map/windows/Gui_AddGameWin.h"

#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "level/RocketParams.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

namespace bd {

void Gui_AddGameWin::Init(int level_) {
    level = level_;
    // With no rocket for the level the icon keeps the texture it had.
    if (const RocketParams* rocket = ShopDB::GetRocketFromLevel(level))
        rocketIcon.texture = rocket->iconTexture;
    OnButtonClick.Add([this] { OnEscape(); });
}

void Gui_AddGameWin::Start() {
    Gui_BaseInfoWindow::Start();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_AddGameWin::OnClientRect() {
    Gui_BaseInfoWindow::OnClientRect();
    // The base call can end in the window's destruction, so nothing more is drawn after that.
    if (IsDestroying()) return;
    rocketIcon.Draw();
    if (iconOk) GUI::DrawTexture(iconOkRect, iconOk);
}

void Gui_AddGameWin::OnEscape() {
    if (left_) return;
    left_ = true;
    States::level_result.OnReturnFromLevelWin(true);
}

} // namespace bd
