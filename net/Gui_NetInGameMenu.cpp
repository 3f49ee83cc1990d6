/*
 * Draws the pause menu of a network duel and routes its two ways out: Return hands over to the
 * state's OnReturn, while PressExit ends the game and goes to the main menu. Escape, Enter and
 * Exit act just while the menu's state is current, so input that comes after a change of state
 * does nothing.
 */
#include "net/Gui_NetInGameMenu.h"

#include "engine/gui/GUI.h"
#include "foundation/Edition.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "net/Connector.h"
#include "screens/states/NetStatesParts.h"
#include "screens/states/States.h"

namespace bd {

void Gui_NetInGameMenu::Start() {
    Gui_WindowBase2::Start();
    // The desktop key goes in before the first InitUpdate and stays in the label, so UpdateStrings
    // later refreshes the same caption.
    if (Edition::Desktop()) exitText.locID = "EXIT_GAME";
    exitText.InitUpdate();
    exitBtn.InitUpdate();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetInGameMenu::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    exitText.InitUpdate();
    exitBtn.InitUpdate();
}

void Gui_NetInGameMenu::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    UpdateJoyControlPos("Exit", exitBtn.buttonRect);
}

void Gui_NetInGameMenu::Return() {
    States::net_ingame_menu.OnReturn();
}

void Gui_NetInGameMenu::PressExit() {
    if (!States::net_ingame_menu.is_current()) return;
    Connector::instance()->DelGame(true, false, {});
    net_states::ClearOpponentRecord();
    States::net_ingame_menu.ToMainMenu();
}

void Gui_NetInGameMenu::OnEscape() {
    if (States::net_ingame_menu.is_current()) Return();
}

void Gui_NetInGameMenu::OnEnterPressed() {
    if (States::net_ingame_menu.is_current()) Return();
}

void Gui_NetInGameMenu::OnClientRect() {
    const bool wasEnabled = GUI::enabled;
    // Read once, so that drawing and the press test agree within a call.
    const bool current = States::net_ingame_menu.is_current();
    GUI::enabled = wasEnabled && current;
    exitText.Draw();
    exitBtn.Draw();
    GUI::enabled = wasEnabled;
    if (current && (exitBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit")))) PressExit();
}

} // namespace bd
