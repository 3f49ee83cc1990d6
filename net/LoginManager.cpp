/*
 * Carries a social login from the menu's choice to the account synchronisation. FBLogin marks a
 * login as under way and hands it to FBHelper; the outcome comes back through one of the three
 * event methods. Success fills in the profile and raises the synchronisation flag, cancel clears
 * the login state, and failure queues another try. The results are shared through static flags on
 * RequestObject, FBHelper and States, so the methods here mostly set state for other code to act
 * on.
 */
#include "net/LoginManager.h"

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// Waits in real seconds, so a changed Time::timeScale does not stretch the delay. Another failure
// comes back through FBLoginFailEvent, which starts this routine again.
Routine RetryLogin() {
    co_await WaitForRealSeconds{1};
    FBHelper::instance()->Login();
}

} // namespace

void LoginManager::OnChoiceSocialType(SOCIAL_TYPE type) {
    if (type == SOCIAL_TYPE::FB) FBLogin();
}

void LoginManager::FBLogin() {
    Time::timeScale = 1;
    FBHelper* fb = FBHelper::instance();
    fb->fbId.clear();
    // Set before Login, so an outcome reported from within that call finds the flag up and can
    // clear it.
    FBHelper::loggingInFB = true;
    fb->Login();
}

void LoginManager::FBLoginSuccessEvent() {
    FBAlgoritm::cancelRequest = false;
    States::server_connection.Hide();
    socialLogged = true;
    FBHelper::loggingInFB = false;
    if (Profile* p = Profile::current.get()) {
        p->socialAutologin = true;
        // A device without a server user shows the social picture.
        if (p->userId == 0) p->avatarId = -1;
    }
    LoadServerProfile();
    AnalyticsTrack("fb");
    Connector::instance()->SendSplitInfo();
}

void LoginManager::FBLoginCancelEvent() {
    RequestObject::HideConnect = true;
    RequestObject::hideConnectDialog = true;
    FBHelper::loggingInFB = false;
    FBHelper::instance()->fbId.clear();
}

void LoginManager::FBLoginFailEvent() {
    // loggingInFB stays set here, because the login goes on with the retry. Without a request
    // object there is nothing to run the routine on, and no retry follows.
    if (RequestObject* req = RequestObject::instance) req->StartRoutine(RetryLogin());
}

void LoginManager::LoadServerProfile() {
    RequestObject::startSynchro = true;
}

void LoginManager::AnalyticsTrack(const std::string& type) {
    // Without a profile the event reports level 0.
    const int level = Profile::current ? Profile::current->cur_level : 0;
    AnalyticManager::Analytics("Social_Login",
                               "Type=" + type + ",From=" + from + ",Level=" + Utils::GetLevelStr(level));
}

void LoginManager::ShowFriendsList(const std::string& place) {
    const Profile* p = Profile::current.get();
    if (!p) return;
    std::string tag;
    if (p->socialType == SOCIAL_TYPE::FB) {
        FBHelper::instance()->ShowFriendsListWindow();
        tag = "fb";
    } else if (p->socialType == SOCIAL_TYPE::VK) {
        States::letterFriends.ShowSocialFriendsListDialog();
        tag = "vk";
    } else {
        // Leaves before the analytics call, so the event is sent just for a network whose list was
        // opened.
        return;
    }
    AnalyticManager::Analytics("Social_Invite_Friend", "Type=" + tag + ",From=" + place);
}

void LoginManager::LogoutMainMenu() {
    RequestObject::Logout(false);
    FBHelper::instance()->Logout();
    socialLogged = false;
    State_MainMenu::initSocialInProgress = false;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace bd
