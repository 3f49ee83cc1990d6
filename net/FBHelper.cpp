#include "net/FBHelper.h"

#include "foundation/GameManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"

#include <utility>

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

void FBAlgoritm::GetIdCallback(int64_t userId) {
    if (cancelRequest) return;
    checkUserId = userId;
    RequestObject::getIdCallback = true;
}

void FBAlgoritm::CheckProgressCalback(bool moreAdvanced) {
    if (cancelRequest) return;
    progressMoreAdvanced = moreAdvanced;
    RequestObject::checkProgressCalback = true;
}

void FBAlgoritm::UserInfoCallback(std::vector<LevelInfo> levels, CommandProcessor::UserInfo record) {
    if (cancelRequest) return;
    levelInfo = std::move(levels);
    userInfo = std::make_shared<CommandProcessor::UserInfo>(std::move(record));
    RequestObject::userInfoCallback = true;
}

void FBAlgoritm::CreateUserCallbac(int64_t userId) {
    if (Profile* p = Profile::current.get()) p->userId = userId;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace bd
