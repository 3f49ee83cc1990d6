#include "net/FBHelper.h"

#include "foundation/GameManager.h"
#include "profile/Profile.h"

namespace bd {

FBHelper* FBHelper::instance() {
    static FBHelper helper;
    return &helper;
}

void FBHelper::Logout() {
    fbId.clear();
    loggingInFB = false;
    if (Profile* p = Profile::current.get()) {
        p->socialId.clear();
        p->socialAutologin = false;
        p->letters.clear();
    }
}

std::vector<std::string>
FBHelper::InviteFriends(const std::vector<std::shared_ptr<EnemyInfo>>& friends) const {
    std::vector<std::string> ids;
    for (const std::shared_ptr<EnemyInfo>& f : friends)
        if (f && f->select) ids.push_back(f->socialId);
    return ids;
}

bool FBAlgoritm::IsSocailLoggedOk() {
    const Profile* p = Profile::current.get();
    return p && !p->socialId.empty() && p->userId != 0;
}

void FBAlgoritm::FailedConnect() {
    FBHelper::loggingInFB = false;
    cancelRequest = false;
}

void FBAlgoritm::CreateUserCallbac(int64_t userId) {
    if (Profile* p = Profile::current.get()) p->userId = userId;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace bd
