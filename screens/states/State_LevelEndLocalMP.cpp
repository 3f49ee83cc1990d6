/*
 * Shows the closing window of a local two-player game. The window object and its component are
 * held as separate refs, and OnExit drops both, so neither outlives the state; gui is empty when
 * the component isn't found.
 */
#include "screens/states/State_LevelEndLocalMP.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "map/windows/Gui_LevelEndLocalMP.h"
#include "screens/states/States.h"

namespace bd {

void State_LevelEndLocalMP::show() {
    States::root.PushState(this);
}

void State_LevelEndLocalMP::OnEnter() {
    GameState::OnEnter();
    States::select_level.showShop = false;
    gui_go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_LevelEndLocalMP>(gui_go ? gui_go->GetComponent<Gui_LevelEndLocalMP>() : nullptr);
}

void State_LevelEndLocalMP::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
    gui.reset();
}

} // namespace bd
