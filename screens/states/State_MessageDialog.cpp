/*
 * Shows a yes/no window as a state on the root stack. An asker fills in message and OnYesDelegat
 * and then calls ChangeToThis; OnEnter makes the window, pause and resume toggle it, and OnExit
 * destroys it.
 */
#include "screens/states/State_MessageDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void State_MessageDialog::Show() {
    States::root.PushState(this);
}

void State_MessageDialog::OnEnter() {
    GameState::OnEnter();
    const char* name = kTemplate;
    if (checkProgressDialog) {
        // Cleared as it is read, so the next entry falls back to kTemplate unless the flag is set
        // again.
        checkProgressDialog = false;
        name = kCheckProgressTemplate;
    }
    gui_go = Utils::InstantiateResource(name);
}

void State_MessageDialog::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
}

void State_MessageDialog::OnPaused() {
    GameState::OnPaused();
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_MessageDialog::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

void State_MessageDialog::OnReturn() {
    if (is_current()) PopState();
}

void State_MessageDialog::OnTryExitGame() {
    message = "EXIT_GAME";
    OnYesDelegat = [] { States::main_menu.OnQuit(); };
    ChangeToThis();
}

void State_MessageDialog::OnTryExitNetGame(const OnYes& delegat) {
    message = "END_GAME";
    // The function object is copied, but whatever it captures by reference must still exist when
    // yes is pressed.
    OnYesDelegat = delegat;
    ChangeToThis();
}

} // namespace bd
