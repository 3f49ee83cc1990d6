/*
 * Decides whether the device's profile or the server's record of the player wins, then uploads the
 * one or copies the other. A query goes through Wait, a connection callback that sends the
 * request, a reply half that stores the result in static fields and raises a RequestObject flag,
 * and the overload without parameters that picks the next step. checkUserId carries the found
 * server user across these stages. Setting cancelRequest makes the next step return at once, which
 * ends the chain.
 */
#include "engine/core/Ref.h"
#include "foundation/GameManager.h"
#include "foundation/SteamManager.h"
#include "level/RocketParams.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <utility>

namespace bd {

namespace {

bool SteamBuild() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->steam();
}

int CollectedStars() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? gm->GetCollectedStars() : 0;
}

// The raised dispatcher flag that gives the next idle timer the login's time-out.
void TimerForLogin() {
    RequestObject::timerForLogin = true;
}

} // namespace

void FBAlgoritm::Wait(const OnConnected& success) {
    if (waitConnection)
        waitConnection(success, FailedConnect);
    else
        RequestObject::WaitConnection(success, FailedConnect);
}

// --- Beginning

void FBAlgoritm::StarSynchro() {
    if (cancelRequest) return;
    RequestObject::alreadyUpdateProfile = true;
    GameManager::UpdateCowboys();
    // Zero marks the record as the device's own; an id left from an earlier run would make
    // UserInfoCallback treat it as another user's.
    checkUserId = 0;
    if (!LoginManager::socialLogged && !SteamBuild()) return;
    const Profile* p = Profile::current.get();
    if (!p) return;
    TimerForLogin();
    if (isNewLogin())
        Wait(GetIdBySocialID);
    else if (p->userId > 0)
        Wait(GetUserInfo);
}

// --- Main-thread halves

void FBAlgoritm::GetIdCallback() {
    if (cancelRequest) return;
    Profile* p = Profile::current.get();
    if (!p) return;
    TimerForLogin();
    if (checkUserId <= 0) {
        // No server user for this social id.
        if (p->userId == 0) {
            RequestObject::createUser = true;
            return;
        }
        Wait(CheckProgress);
        return;
    }
    // With device user 17 and found user 42 the progress is checked first; with device user 0 or
    // 42 the record is fetched straight away.
    if (p->userId != 0 && p->userId != checkUserId) {
        // The device belongs to another server user.
        Wait(CheckProgress);
        return;
    }
    p->socialId = GetSocialId();
    Wait(GetCheckUserInfo);
}

void FBAlgoritm::CheckProgressCalback() {
    if (cancelRequest) return;
    // The upload depends on the flag, but ContinueProgress runs in both cases and chooses what
    // follows.
    if (progressMoreAdvanced) {
        TimerForLogin();
        Wait(SaveUserInfo);
    }
    ContinueProgress();
}

void FBAlgoritm::ContinueProgress() {
    if (cancelRequest) return;
    Profile* p = Profile::current.get();
    if (!p) return;
    if (checkUserId > 0) {
        p->socialId = GetSocialId();
        TimerForLogin();
        Wait(GetCheckUserInfo);
        return;
    }
    // Level 1 counts as no progress: device user 17 at level 1 gets a new server user without a
    // question, at level 2 the player is asked.
    if (p->userId != 0 && p->cur_level > 1) {
        // A new social account meets a device with progress: the player is asked.
        RequestObject::hideConnectDialog = true;
        GameManager::needShowSaveProgress = true;
        return;
    }
    TimerForLogin();
    RequestObject::createUser = true;
}

void FBAlgoritm::UserInfoCallback() {
    if (cancelRequest) return;
    Profile* p = Profile::current.get();
    if (!p || !userInfo) return;
    // Copied: the steps below may hand the record on while the reader replaces the class-wide one.
    CommandProcessor::UserInfo record = *userInfo;
    const std::vector<LevelInfo> levels = levelInfo;
    if (!LoginManager::socialLogged && !SteamBuild()) {
        UpdateProfile({}, false, levels, record);
    } else if (checkUserId <= 0) {
        // The record of the device's own user.
        if (!p->socialId.empty() || p->userId <= 0) {
            UpdateProfile(p->socialId, false, levels, record);
        } else {
            // A server user without a social id is linked to the login's id here; the record is
            // not compared.
            p->socialId = GetSocialId();
            GameManager::forceResetProfile = true;
        }
    } else if (p->userId <= 0 || p->userId == checkUserId) {
        if (p->userId == 0) p->userId = checkUserId;
        // The copy branch of UpdateProfile writes record.socialId into the profile, so the login's
        // id must be in the record too.
        if (p->socialId.empty()) record.socialId = GetSocialId();
        UpdateProfile(record.socialId, false, levels, record);
    } else {
        // The device switches to the social account's server user.
        p->userId = checkUserId;
        // Forced, so neither comparison is made. The profile takes its social id from the record,
        // since the argument is read on the upload branch alone.
        UpdateProfile(p->socialId, true, levels, record);
    }
    // Cleared after UpdateProfile, which reads it to decide on the map reload.
    requestFromFocus = false;
    RequestObject::hideConnectDialog = true;
}

// --- Decisions

void FBAlgoritm::UpdateProfile(const std::string& socialId, bool updateForce,
                               const std::vector<LevelInfo>& levels,
                               const CommandProcessor::UserInfo& record) {
    Profile* p = Profile::current.get();
    if (!p) return;
    if (record.level > 1) p->intro_showed = true;
    if (!updateForce) {
        // Upload is tested first, so the device wins when both tests would pass, for instance at
        // equal level with a higher goldCounter and more keys on the device but a played level in
        // the record.
        if (CheckSaveToServer(record)) {
            p->socialId = socialId;
            RequestObject::saveUserInfo = true;
            States::select_level.needReloadMap = true;
            return;
        }
        // Neither side is ahead: the progress stays as it is, and a resume check does not even
        // reload the map.
        if (!CheckUpdateProfile(record)) {
            if (!requestFromFocus) States::select_level.needReloadMap = true;
            return;
        }
    }
    p->goldCounter = record.goldCounter;
    p->cur_level = record.level;
    p->socialId = record.socialId;
    p->cur_level_played = record.lastPlayedLevel > 0;
    p->failCounter = record.failCounter;
    // Emptied and refilled in step, so entry i of both lists comes from the same level record.
    p->levelScores.clear();
    p->levelSteps.clear();
    for (const LevelInfo& info : levels) {
        p->levelScores.push_back(info.score);
        p->levelSteps.push_back(info.step);
    }
    if (States::select_level.is_current()) States::select_level.updatePoints = true;
    p->goldMoney = record.money;

    // Both texts are brought to the same form first, table order with trailing commas, so names
    // unknown to the shop do not add to the lengths compared below.
    p->rockets = CheckRockets(p->rockets);
    const std::string serverRockets = CheckRockets(record.rockets);
    if (updateForce || p->rockets.size() < serverRockets.size()) p->rockets = serverRockets;
    if (updateForce || p->resCounter < static_cast<float>(record.resCounter))
        p->resCounter = static_cast<float>(record.resCounter);
    p->addLevelsMask = record.addLevelsMask;
    // A true value is never cleared.
    p->extendedLife = p->extendedLife || record.extendedLife;
    p->extendedNetLife = p->extendedNetLife || record.extendedNetLife;
    ProfileManager::ChristmassCheck(*p);
    // Crystals, bonuses, upgrades, achievements and keys follow next frame.
    RequestObject::userInfo = std::make_shared<CommandProcessor::UserInfo>(record);
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

// True takes a higher goldCounter on the device plus one further lead. With counters 50 and 40,
// level 7 on both and 30 stars against 28, the star test answers true; with counters 50 and 50 the
// answer is false whatever the level.
bool FBAlgoritm::CheckSaveToServer(const CommandProcessor::UserInfo& record) {
    const Profile* p = Profile::current.get();
    if (!p) return false;
    if (record.goldCounter >= p->goldCounter) return false;
    if (p->cur_level > record.level) return true;
    if (CollectedStars() > record.allStars) return true;
    if (!record.keyInfo.empty() &&
        CountKeys(p->levelKeys) > CountKeys(RequestObject::ParseLevelKey(record.keyInfo)))
        return true;
    if (!record.upgrate.empty() && p->currentShopUpgrades.GetOverallLevel() > GetArrayCount(record.upgrate))
        return true;
    // The device's level is not above the record's by now, so unequal means it is behind;
    // failCounter breaks the tie at equal level.
    if (p->cur_level != record.level) return false;
    return p->failCounter > record.failCounter;
}

bool FBAlgoritm::CheckUpdateProfile(const CommandProcessor::UserInfo& record) {
    const Profile* p = Profile::current.get();
    if (!p) return false;
    // This test and the next come before the star comparison: a record at level 8 gives true for a
    // device at level 7 even if the device holds more stars.
    if (p->cur_level == record.level && !p->cur_level_played && record.lastPlayedLevel > 0) return true;
    if (p->cur_level < record.level) return true;
    // A device ahead in levels or stars is never overwritten, whatever the gold counters say.
    const int stars = CollectedStars();
    if (p->cur_level > record.level || stars > record.allStars) return false;
    // From here the levels are equal and the device has no more stars than the record, so counters
    // of 30 against 31 are enough for true.
    if (p->goldCounter < record.goldCounter) return true;
    if (stars < record.allStars) return true;
    if (!record.keyInfo.empty() &&
        CountKeys(p->levelKeys) < CountKeys(RequestObject::ParseLevelKey(record.keyInfo)))
        return true;
    return p->failCounter < record.failCounter;
}

// --- Users

void FBAlgoritm::CreateUser() {
    if (cancelRequest) return;
    Profile* p = Profile::current.get();
    if (!p) return;
    if (p->socialId.empty()) {
        if (p->socialType == SOCIAL_TYPE::FB)
            p->socialId = FBHelper::instance()->fbId;
        else if (p->socialType == SOCIAL_TYPE::STEAM)
            p->socialId = SteamManager::socialId;
    }
    Connector::instance()->CreateUpdateUser(false);
    States::select_level.needReloadMap = true;
    RequestObject::hideConnectDialog = true;
}

void FBAlgoritm::CreateUpdateUser() {
    if (cancelRequest) return;
    Profile* p = Profile::current.get();
    if (!p) return;
    if (p->socialId.empty()) {
        const std::string& fbId = FBHelper::instance()->fbId;
        if (p->socialType == SOCIAL_TYPE::FB && !fbId.empty())
            p->socialId = fbId;
        else if (p->socialType == SOCIAL_TYPE::STEAM && !SteamManager::socialId.empty())
            p->socialId = SteamManager::socialId;
    }
    RequestObject::createUser = true;
}

void FBAlgoritm::CreateUserCallbac(int64_t userId) {
    if (Profile* p = Profile::current.get()) p->userId = userId;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

bool FBAlgoritm::IsSocailLoggedOk() {
    const Profile* p = Profile::current.get();
    return p && !p->socialId.empty() && p->userId != 0;
}

// --- Failure

void FBAlgoritm::FailedConnect() {
    RequestObject::showFailedConnectDialog = true;
}

void FBAlgoritm::FailedConnectMainTread() {
    LoginManager::socialLogged = false;
    State_MainMenu::initSocialInProgress = false;
    FBHelper::loggingInFB = false;
    FBHelper::instance()->fbId.clear();
    SteamManager::socialId.clear();
    // The server user id stays while the social id goes, so isNewLogin answers true at the next
    // start and the account is looked up again.
    if (Profile* p = Profile::current.get()) p->socialId.clear();
    if (State_SocialType::byClick) {
        States::server_connection.Cancel();
        States::message.Show("NET_PROBLEMS", "NET_ERROR");
    } else {
        States::server_connection.Hide();
        // A login the player did not start fails without a message, and the remaining steps do
        // nothing until this is cleared.
        cancelRequest = true;
    }
}

// --- Reply halves

void FBAlgoritm::GetIdCallback(int64_t userId) {
    if (cancelRequest) return;
    // Stored before the flag is raised, because the flag sends the main-thread half to read it;
    // the reply halves below keep the same order.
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

// --- Connection callbacks

void FBAlgoritm::GetIdBySocialID() {
    // Checked again because the login may be cancelled while the connection is awaited.
    if (cancelRequest) return;
    Connector::instance()->GetIdBySocialID(GetSocialId());
}

void FBAlgoritm::GetUserInfo() {
    if (cancelRequest) return;
    if (const Profile* p = Profile::current.get()) Connector::instance()->GetUserInfo(p->userId);
}

void FBAlgoritm::GetCheckUserInfo() {
    if (cancelRequest) return;
    Connector::instance()->GetUserInfo(checkUserId);
}

void FBAlgoritm::CheckProgress() {
    if (cancelRequest) return;
    Connector::instance()->CheckProgress();
}

void FBAlgoritm::SaveUserInfo() {
    if (cancelRequest) return;
    RequestObject::saveUserInfo = true;
}

// --- Supporting operations

bool FBAlgoritm::isNewLogin() {
    const Profile* p = Profile::current.get();
    if (!p || p->userId == 0 || p->socialId.empty()) return true;
    const std::string& fbId = FBHelper::instance()->fbId;
    // A blank network id is skipped: profile id A with both blank gives false, profile id A with
    // fbId B gives true.
    if (!fbId.empty() && fbId != p->socialId) return true;
    if (!SteamManager::socialId.empty() && SteamManager::socialId != p->socialId) return true;
    return false;
}

std::string FBAlgoritm::GetSocialId() {
    const Profile* p = Profile::current.get();
    if (p && p->socialType == SOCIAL_TYPE::FB) return FBHelper::instance()->fbId;
    return {};
}

int FBAlgoritm::CountKeys(const std::vector<LevelKeys>& keys) {
    int sum = 0;
    for (const LevelKeys& k : keys)
        sum += k.Count();
    return sum;
}

// Adds the values, not the number of entries: {2, 0, 3} gives 5, which CheckSaveToServer compares
// with the overall upgrade level.
int FBAlgoritm::GetArrayCount(const std::vector<uint8_t>& bytes) {
    int sum = 0;
    for (const uint8_t b : bytes)
        sum += b;
    return sum;
}

// Walks the shop table rather than the text, so order and repeats in the input do not matter: with
// A and B in the table in that order, "B,X,B,A" becomes "A,B,".
std::string FBAlgoritm::CheckRockets(const std::string& rockets) {
    if (rockets.empty()) return {};
    std::string out;
    for (const Ref<RocketParams>& rocket : ShopDB::adwancedRockets) {
        const RocketParams* params = rocket.get();
        // A nameless entry is found in every text: it names nothing.
        if (!params || params->rocketName.empty()) continue;
        if (rockets.find(params->rocketName) != std::string::npos) out += params->rocketName + ",";
    }
    return out;
}

} // namespace bd
