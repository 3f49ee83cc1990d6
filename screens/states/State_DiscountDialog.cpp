/*
 * Shows a yes or no offer over the current state, with the answers held as callbacks. The
 * OnTryExit methods store what yes does and then open the offer; the window is hidden while the
 * state is paused and shown again on resume.
 */
#include "screens/states/State_DiscountDialog.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "screens/states/States.h"

#include <utility>

namespace bd {

void State_DiscountDialog::Show() {
    if (States::root.IsInStack(this)) return;
    States::root.PushState(this);
}

State_DiscountDialog::OnYes State_DiscountDialog::BoundTo(Component* owner, OnYes callback) {
    // The returned function keeps a Ref rather than a bare pointer, so it can tell when the owner
    // is gone. An empty callback is skipped too.
    return [alive = Ref<Component>(owner), callback = std::move(callback)] {
        if (alive.alive() && callback) callback();
    };
}

void State_DiscountDialog::OnReturn() {
    if (is_current()) PopState();
}

void State_DiscountDialog::OnTryExitGame() {
    // Stored before the offer opens, so an offer that is already up takes the new answer as well.
    OnYesDelegat = [] { States::main_menu.OnQuit(); };
    ChangeToThis();
}

void State_DiscountDialog::OnTryExitNetGame(const OnYes& delegat) {
    OnYesDelegat = delegat;
    ChangeToThis();
}

void State_DiscountDialog::OnEnter() {
    GameState::OnEnter();
    gui_go = Utils::InstantiateResource(kTemplate);
}

void State_DiscountDialog::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
}

void State_DiscountDialog::OnPaused() {
    GameState::OnPaused();
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_DiscountDialog::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

} // namespace bd
