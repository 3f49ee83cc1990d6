/*
 * Keeps the counters of a local two-player game and opens the window that shows them. OnEnter and
 * OnExit handle only the window, so the numbers survive closing it.
 */
#include "screens/states/State_LocalMPStatistic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "map/windows/Gui_LocalMPStatistic.h"
#include "screens/states/States.h"

namespace bd {

void State_LocalMPStatistic::show() {
    States::root.PushState(this);
}

void State_LocalMPStatistic::OnEnter() {
    GameState::OnEnter();
    States::select_level.showShop = false;
    gui_go = Utils::InstantiateResource(kTemplate);
    gui = Ref<Gui_LocalMPStatistic>(gui_go ? gui_go->GetComponent<Gui_LocalMPStatistic>() : nullptr);
}

void State_LocalMPStatistic::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
    gui.reset();
}

// Has to run before each new game; otherwise its shots, damage and ball counts would add to those
// of the last one.
void State_LocalMPStatistic::StartLevel() {
    CountShootP1 = CountShootP2 = DamageP1 = DamageP2 = HealP1 = HealP2 = 0;
    AmplifyP1 = AmplifyP2 = ReflectDamageP1 = ReflectDamageP2 = DeffenseP1 = DeffenseP2 = 0;
    CountComboP1 = CountComboP2 = 0;
    BallStatisticP1.fill(0);
    BallStatisticP2.fill(0);
}

} // namespace bd
