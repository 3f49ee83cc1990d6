/*
 * Shows the prize window for as long as the state is on the stack: made on entry, destroyed on
 * exit, with OnReturn popping the state.
 */
#include "screens/states/State_AddPrize.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"

namespace bd {

void State_AddPrize::OnReturn() {
    PopState();
}

void State_AddPrize::OnEnter() {
    GameState::OnEnter();
    gui_go = Utils::InstantiateResource(kTemplate);
}

void State_AddPrize::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
}

} // namespace bd
