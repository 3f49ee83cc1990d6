/*
 * Waits for the server and then leads to the choice of social network or straight to the Facebook
 * login. Show puts up the waiting screen and starts the wait; its success callback only raises a
 * flag in RequestObject, and OnChoiceSocialTypeMainThread does the work on states and profile.
 * When the choice is offered, its window lives from OnEnter to OnExit.
 */
#include "screens/states/State_SocialType.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

namespace bd {

void State_SocialType::Show() {
    byClick = true;
    // Clears what an earlier State_ServerConnection::Cancel left set, before the new attempt
    // starts.
    FBAlgoritm::cancelRequest = false;
    States::server_connection.Show();
    Connector::instance()->Release();
    RequestObject::WaitConnection(OnChoiceSocialType, [] {
        FBAlgoritm::FailedConnect();
        RequestObject::hideConnectDialog = true;
    });
}

void State_SocialType::OnChoiceSocialType() {
    RequestObject::onChoiceSocialType = true;
}

void State_SocialType::OnChoiceSocialTypeMainThread() {
    if (GameManager::isRuAvaliable()) {
        States::root.PushState(&States::social_type);
        return;
    }
    // The login goes on without a profile; only the stored network type is skipped then.
    if (Profile* p = Profile::current.get()) p->socialType = SOCIAL_TYPE::FB;
    LoginManager::OnChoiceSocialType(SOCIAL_TYPE::FB);
}

void State_SocialType::OnEnter() {
    GameState::OnEnter();
    gui_go = Utils::InstantiateResource(kTemplate);
}

void State_SocialType::OnExit() {
    byClick = false;
    GameState::OnExit();
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
}

void State_SocialType::OnPaused() {
    GameState::OnPaused();
}

void State_SocialType::OnResume() {
    GameState::OnResume();
    if (GameObject* go = gui_go.get()) go->SetActive(true);
}

void State_SocialType::OnReturn(bool is_canceled) {
    // This pop has to come first: the waiting screen lies below, and its Cancel pops it only when
    // it is current.
    if (is_current()) PopState();
    if (is_canceled) States::server_connection.Cancel();
}

} // namespace bd
