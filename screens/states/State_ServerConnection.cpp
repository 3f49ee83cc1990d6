/*
 * Puts the waiting window on the root host and takes it off again. Show and the two ways out only
 * push and pop the state, while the window itself lives from OnEnter to OnExit. Cancel also ends
 * the social login that the wait was for.
 */
#include "screens/states/State_ServerConnection.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Utils.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void State_ServerConnection::Show() {
    States::root.PushState(this);
}

void State_ServerConnection::Hide() {
    if (is_current()) PopState();
}

void State_ServerConnection::Cancel() {
    if (is_current()) PopState();
    // Runs even when the state is not current: only the pop above depends on that, the login is
    // dropped either way.
    FBAlgoritm::cancelRequest = true;
    FBHelper::instance()->fbId.clear();
    States::select_level.needReloadMap = false;
    RequestObject::HideConnect = true;
    FBHelper::instance()->Logout();
}

void State_ServerConnection::OnEnter() {
    GameState::OnEnter();
    gui = Utils::InstantiateResource(kTemplate);
}

void State_ServerConnection::OnExit() {
    GameState::OnExit();
    if (GameObject* go = gui.get()) World::Destroy(go);
    gui.reset();
}

} // namespace bd
