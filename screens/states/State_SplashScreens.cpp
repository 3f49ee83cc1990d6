/*
 * Runs the splash window and hands over to the main menu. Update turns each frame's input into
 * either the next picture or the way out, and ToMainMenu makes the change of state. The window is
 * destroyed in OnExit.
 */
#include "screens/states/State_SplashScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/InputManager.h"
#include "foundation/Utils.h"
#include "map/menus/Gui_SplashScreens.h"
#include "screens/states/States.h"

namespace bd {

void State_SplashScreens::OnEnter() {
    GameState::OnEnter();
    GameObject* go = Utils::InstantiateResource(kTemplate);
    gui = go->GetComponent<Gui_SplashScreens>();
}

void State_SplashScreens::OnExit() {
    GameState::OnExit();
    if (Gui_SplashScreens* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
}

void State_SplashScreens::Update() {
    // Tested before the other keys, so a cancel press leaves instead of turning a picture. The
    // alive test also protects the use of gui below.
    if (InputManager::IsUserCancel() || !gui.alive()) {
        ToMainMenu();
        return;
    }
    if (Input::anyKeyDown() || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1))
        gui->OnClickNext();
}

void State_SplashScreens::ToMainMenu() {
    // The window's last picture may end while the menu already loads.
    if (!is_current()) return;
    States::main_menu.ChangeToThis();
}

} // namespace bd
