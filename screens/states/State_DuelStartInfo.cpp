/*
 * Shows a start window for a player who owns launchers and ties the state's life to it. The window
 * is made before the state is entered, and Update pops the state once that window is gone.
 */
#include "screens/states/State_DuelStartInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"

namespace bd {

void State_DuelStartInfo::Show(const std::string& templateName) {
    const Profile* p = Profile::current.get();
    // A missing profile is treated like an empty launcher list.
    if (!p || p->rockets.empty()) {
        HidePanel();
        return;
    }
    CreateRoketShopWin(templateName);
}

void State_DuelStartInfo::CreateRoketShopWin(const std::string& templateName) {
    GameObject* go = Resources::Instantiate(templateName);
    // Set before the change to this state, since Update pops as soon as gui is not alive. A
    // template without the window component therefore ends the state in its first update.
    gui = go ? go->GetComponent<Gui_WindowBase2>() : nullptr;
    if (Gui_WindowBase2* window = gui.get()) window->parentState = this;
    ChangeToThis();
    ShowPanel();
}

void State_DuelStartInfo::ShowPanel() {
    if (GameManager* gm = GameManager::instance.get())
        gm->SetMoneyLife(ShopDB::IsCanBuyExtendedRockets(), false);
}

void State_DuelStartInfo::Update() {
    if (!gui.alive()) States::root.PopState();
}

void State_DuelStartInfo::OnResume() {
    GameState::OnResume();
    // Another state, such as the net message, may have changed the panel meanwhile.
    ShowPanel();
}

void State_DuelStartInfo::OnExit() {
    GameState::OnExit();
    if (Gui_WindowBase2* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
    HidePanel();
}

void State_DuelStartInfo::HidePanel() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false);
}

void State_DuelStartInfo::ShowNetMessage() {
    States::root.PushState(&States::net_message);
}

} // namespace bd
