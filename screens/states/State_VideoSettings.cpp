/*
 * Shows the video settings window on the root host. Activate stores the mode and pushes the state,
 * OnEnter creates the window and links it back to this state, and OnExit destroys it.
 */
#include "screens/states/State_VideoSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "map/menus/Gui_VideoSettings.h"
#include "screens/states/States.h"

namespace bd {

void State_VideoSettings::Activate(OPTIONS_MODE mode_) {
    // Stored before the push because OnEnter reads it.
    mode = mode_;
    States::root.PushState(this);
}

void State_VideoSettings::OnEnter() {
    GameState::OnEnter();
    GameObject* go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_VideoSettings>(go ? go->GetComponent<Gui_VideoSettings>() : nullptr);
    if (Gui_VideoSettings* window = gui.get()) {
        window->parentState = this;
    } else if (go) {
        // Without the component gui stays empty and OnExit could not find this object, so it is
        // destroyed at once.
        World::Destroy(go);
    }
    if (mode == OPTIONS_MODE::SELECTLEVEL) OptionsActions::ShowPanelInactive();
}

void State_VideoSettings::OnExit() {
    GameState::OnExit();
    Trace("State_VideoSettings exit");
    if (Gui_VideoSettings* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
}

void State_VideoSettings::OnReturn() {
    if (is_current()) PopState();
}

} // namespace bd
