/*
 * Ties one window to the life of this state: entering creates it, leaving destroys it, and a state
 * pushed on top hides it until this one resumes.
 */
#include "screens/states/State_SaveProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void State_SaveProgress::Show() {
    if (States::root.IsEmpty() || States::root.IsInStack(&States::save_progress)) return;
    States::root.PushState(&States::save_progress);
}

// An answer that arrives while another state is on top is ignored, because popping then would
// remove that other state.
void State_SaveProgress::OnReturn() {
    if (is_current()) PopState();
}

void State_SaveProgress::OnEnter() {
    GameState::OnEnter();
    gui_go = Utils::InstantiateResource(kTemplate);
}

void State_SaveProgress::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
}

void State_SaveProgress::OnPaused() {
    GameState::OnPaused();
    if (GameObject* go = gui_go.get()) go->SetActive(false);
}

void State_SaveProgress::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

} // namespace bd
