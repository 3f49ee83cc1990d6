/*
 * Keeps the social login state in one shared helper and clears it, together with the profile's
 * social data, on logout. Login forwards to libraryLogin if one is set, and the platform sign-in
 * answer ends in the profile's noGpgs flag.
 */
#include "net/FBHelper.h"

#include "foundation/GameManager.h"
#include "net/LoginManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"

namespace bd {

FBHelper* FBHelper::instance() {
    static FBHelper helper;
    return &helper;
}

void FBHelper::Init(bool needLogin) {
    // Once OnInitComplete has run, further calls change nothing; before that, a repeated call
    // replaces needLoginAfterInit.
    if (isInit) return;
    needLoginAfterInit = needLogin;
    inited = true;
}

void FBHelper::OnInitComplete() {
    inited = false;
    isInit = true;
}

void FBHelper::OnHideUnity(bool /*isGameShown*/) {
    inited = false;
}

void FBHelper::Login() {
    if (libraryLogin) libraryLogin();
}

void FBHelper::Logout() {
    isLogged = false;
    LoginManager::socialLogged = false;
    fbId.clear();
    avatar.reset();
    loggingInFB = false;
    // The login state above is cleared even without a profile. The server user id is left in
    // place.
    if (Profile* p = Profile::current.get()) {
        p->socialId.clear();
        p->socialAutologin = false;
        p->letters.clear();
    }
}

void FBHelper::GetFriends(const FriendsCallback& callback) {
    getFriendsDelegat = callback;
}

void FBHelper::SendMessageOnBoard(const std::string& /*text*/) {
    // The wall address the library would post to; there is no library to post through.
    [[maybe_unused]] const std::string wall =
        ShopDB::GetParamsArrayValue(ShopDB::PARAMS_INDEXES::URL_FOR_FB_WALL);
}

std::vector<std::string>
FBHelper::InviteFriends(const std::vector<std::shared_ptr<EnemyInfo>>& friends) const {
    std::vector<std::string> ids;
    for (const std::shared_ptr<EnemyInfo>& f : friends)
        if (f && f->select) ids.push_back(f->socialId);
    return ids;
}

void OrvanSocial::LoginCallback(bool noGpgs) {
    if (Profile* p = Profile::current.get()) p->noGpgs = noGpgs;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    // A refusal leaves both requests pending.
    if (!noGpgs) {
        getScores = false;
        showAchievements = false;
    }
}

} // namespace bd
