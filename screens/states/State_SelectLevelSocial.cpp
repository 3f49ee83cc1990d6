/*
 * Holds the map's social side: letters, friends, sharing, the like request and the friends cache.
 * Several methods only set a flag, which the map's Update or its window acts on later, while
 * others push a state at once or send a player without a social login to the login choice. The
 * friends cache moves data from usersList into users, with avatars kept at the same length, and
 * the index lookups search users.
 */
#include "screens/states/State_SelectLevel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/LocDB.h"
#include "map/menus/Gui_AskToLike.h"
#include "map/windows/Gui_ShareWindow.h"
#include "map/world/Gui_SelectLevel.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <algorithm>
#include <string>

namespace bd {

// --- Social and letters

void State_SelectLevel::ShowLetters(bool force) {
    // A forced call asks for the window even without unread letters; otherwise at least one letter
    // must be marked new.
    if (force) {
        showLettersWindow = true;
        return;
    }
    const Profile* p = Profile::current.get();
    if (p && std::any_of(p->letters.begin(), p->letters.end(), [](const Letter& l) { return l.newLetter; }))
        showLettersWindow = true;
}

void State_SelectLevel::ShowKeyLetter() {
    States::root.PushState(&States::key_letter);
}

void State_SelectLevel::ShowFriends() {
    if (FBAlgoritm::IsSocailLoggedOk()) {
        // Stops the map's random friends offer from coming up again after the player has seen this
        // window.
        friendWasShowed = true;
        States::letterFriends.letterType = State_LetterFriends::EXTRA_LIVE;
        States::root.PushState(&States::letterFriends);
        return;
    }
    LoginManager::from = "map";
    State_SocialType::Show();
}

// Being offline is checked first, because the login choice would be no help then. The connection
// test is started so that a later try can succeed.
void State_SelectLevel::ShowLetterFriends(int letterType) {
    if (!Internet::inetExist) {
        States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
        Internet::TestConnection();
        return;
    }
    if (FBAlgoritm::IsSocailLoggedOk()) {
        States::letterFriends.letterType = letterType;
        States::root.PushState(&States::letterFriends);
        return;
    }
    LoginManager::from = letterType == State_LetterFriends::REQUEST_FOR_HELP_LIVE ? "life" : "locked";
    State_SocialType::Show();
}

void State_SelectLevel::ShowSocialTypeDialog() {
    LoginManager::from = "level_info";
    State_SocialType::Show();
}

void State_SelectLevel::ShowProductDialog() {
    // Agreeing only sets a flag through ShowShop, so the shop is not opened from inside the
    // dialog's callback.
    States::discount_dialog.OnYesDelegat = [this] { ShowShop(); };
    States::discount_dialog.Show();
}

void State_SelectLevel::ShowShop() {
    showShopByProduct = true;
}

// Reads the pending share type and level, so the caller may clear the type only after this
// returns.
void State_SelectLevel::ShowShareWindow() {
    Gui_SelectLevel* map = gui.get();
    GameObject* window = map ? Resources::Instantiate(map->shareWindowTemplate) : nullptr;
    if (!window) return;
    if (Gui_ShareWindow* share = window->GetComponent<Gui_ShareWindow>()) {
        share->textToShare = GetShareText(showShareWindow, shareLevelNum);
        share->levelNum = shareLevelNum;
    }
    States::PushWaitGO(window);
}

const char* State_SelectLevel::ShareTypeName(SHARE_TYPE shareType) {
    switch (shareType) {
    case SHARE_TYPE::NOTINIT:
        return "NOTINIT";
    case SHARE_TYPE::UNBLOCK_LEVEL:
        return "UNBLOCK_LEVEL";
    case SHARE_TYPE::PLACE123_WORDRECORD:
        return "PLACE123_WORDRECORD";
    case SHARE_TYPE::PLACE1_FRINDSRECORD:
        return "PLACE1_FRINDSRECORD";
    case SHARE_TYPE::WIN_VEDMA:
        return "WIN_VEDMA";
    }
    return "NOTINIT";
}

// Each '0' character in the localized text is replaced by the number: with 25, "Level 0!" becomes
// "Level 25!", and "10" would become "125". Texts may therefore use 0 only as the placeholder. A
// type outside the shareable range throws, and 7 gives "Not handled ShareType: 7".
std::string State_SelectLevel::GetShareText(SHARE_TYPE shareType, int shareData) {
    if (shareType < SHARE_TYPE::UNBLOCK_LEVEL || shareType > SHARE_TYPE::WIN_VEDMA)
        throw std::invalid_argument(
            std::string("Not handled ShareType: ") +
            (shareType == SHARE_TYPE::NOTINIT ? "NOTINIT" : std::to_string(static_cast<int>(shareType))));
    const std::string text = LocDB::Get(std::string("SHAREMSG_") + ShareTypeName(shareType));
    const std::string number = std::to_string(shareData);
    std::string out;
    for (const char c : text)
        if (c == '0')
            out += number;
        else
            out += c;
    return out;
}

// Refusing for good forces a profile save, so the choice is stored. LATER changes nothing, which
// leaves the request free to be made again.
void State_SelectLevel::OnAskLike(int res) {
    switch (static_cast<Gui_AskToLike::RESULT>(res)) {
    case Gui_AskToLike::RESULT::NEVER_REMIND:
        if (Profile* p = Profile::current.get()) p->disableAskLike = true;
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
        break;
    case Gui_AskToLike::RESULT::YES:
        OpenLikePlatformInterface();
        break;
    case Gui_AskToLike::RESULT::LATER:
        break;
    }
}

// The event is recorded and further requests are disabled even when no address is configured to
// open.
void State_SelectLevel::OpenLikePlatformInterface() {
    if (const GamePrefs* prefs = GamePrefs::instance(); prefs && !prefs->URL_FOR_WALL_GOOGLE.empty())
        Application::OpenURL(prefs->URL_FOR_WALL_GOOGLE);
    AnalyticManager::Analytics("like_app", "");
    if (Profile* p = Profile::current.get()) p->disableAskLike = true;
}

void State_SelectLevel::OpenUpgradesWindow() {
    States::get_upgrades.ChangeToThis();
}

void State_SelectLevel::TryRewardForSocial() {
    // Without a login the reward stays pending and is tried again on the next frame.
    if (!FBAlgoritm::IsSocailLoggedOk()) return;
    const Profile* p = Profile::current.get();
    GameManager* gm = GameManager::instance.get();
    // Gold is given only while the player is still on the level where the reward was promised. A
    // different level forfeits it, since the request is cleared either way.
    if (p && gm && goldForSocialFromLevel == p->cur_level) {
        GameManager::premiumType = "social";
        gm->AddGold(ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::GOLDS_FOR_SOCAIL));
    }
    goldForSocialFromLevel = 0;
}

// --- Friends cache

void State_SelectLevel::ProcessFriends() {
    // Equal counts mean that the cached list is already up to date, so its avatars are kept.
    if (users && usersList && users->size() == usersList->size()) {
        loadUsers = true;
        return;
    }
    // The copy has to come before ClearFriends, which drops usersList.
    if (usersList) users = *usersList;
    ClearFriends();
    const size_t count = users ? users->size() : 0;
    avatars = std::vector<TexturePtr>(count, RequestObject::avatarDefault);
    const Profile* p = Profile::current.get();
    // Only VK needs a further request for user details; for other networks the list is complete
    // now.
    if (!p || p->socialType != SOCIAL_TYPE::VK) {
        loadUsers = true;
        return;
    }
    std::string ids;
    if (users)
        for (const auto& user : *users)
            ids += user->socialId + ",";
    // Ids 12 and 34 give "12,34,". A single empty id gives just ",", which is too short to send.
    if (ids.size() > 1) {
        RequestObject::userInfoUids = ids;
        RequestObject::userInfoUidTimer = 1;
    }
}

// Keeps users, so friends can still be looked up; ClearCashFriends drops them as well.
void State_SelectLevel::ClearFriends() {
    avatars.reset();
    usersList.reset();
}

void State_SelectLevel::ClearCashFriends() {
    users.reset();
    avatars.reset();
    usersList.reset();
}

int State_SelectLevel::GetFriendIndex(const std::string& socialId) const {
    if (!users) return -1;
    for (size_t i = 0; i < users->size(); ++i)
        if ((*users)[i] && (*users)[i]->socialId == socialId) return static_cast<int>(i);
    return -1;
}

// Compares addresses, not ids, so a copy of a friend's record is not found. GetFriendIndex finds
// it by social id.
int State_SelectLevel::GetIndex(const EnemyInfo* user) const {
    if (!users) return -1;
    for (size_t i = 0; i < users->size(); ++i)
        if ((*users)[i].get() == user) return static_cast<int>(i);
    return -1;
}

} // namespace bd
