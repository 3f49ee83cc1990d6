/*
 * Runs the letter screens and the social friends list as states on the state stack. The states
 * make their window on entry through StateWindow, with a close callback that leads to their
 * OnReturn, and destroy it on exit. The friends list is filled along two paths: Facebook friends
 * arrive through a callback in OnGetFriends, and a JSON reply is parsed by CompletionHandler. Both
 * store the list in friends_ under lock_ and only then raise friendsDelivered, so the list is in
 * place before the flag says so.
 */
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "net/CommandProcessor.h"
#include "net/FBHelper.h"
#include "profile/Profile.h"
#include "screens/states/StateWindow.h"
#include "screens/states/State_KeyLetter.h"
#include "screens/states/State_LetterFriends.h"
#include "screens/states/State_Letters.h"
#include "screens/states/State_VKFriendsList.h"
#include "screens/states/States.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace bd {

// --- Letters

void State_Letters::OnEnter() {
    GameState::OnEnter();
    // One letter asking for a life or a golden key is enough to choose the template whose name is
    // kTemplate plus "Request". Without such a letter, or without a profile, plain kTemplate is
    // used.
    bool request = false;
    if (Profile* p = Profile::current.get()) {
        for (Letter& letter : p->letters) {
            letter.select = false;
            if (letter.type == CommandProcessor::LETTER_TYPE::REQUEST_FOR_HELP_LIVE ||
                letter.type == CommandProcessor::LETTER_TYPE::REQUEST_FOR_HELP_GOLDEN_KEY) {
                request = true;
                break;
            }
        }
    }
    const std::string name = std::string(kTemplate) + (request ? "Request" : "");
    gui_go = StateWindow::Make(name, this, [this] { OnReturn(); });
}

void State_Letters::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_Letters::OnReturn() {
    // Pops only while this state is current, so a close that arrives when another state is on top
    // changes nothing.
    if (is_current()) PopState();
}

void State_KeyLetter::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(kTemplate, this, [this] { OnReturn(); });
}

void State_KeyLetter::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_KeyLetter::OnReturn() {
    if (is_current()) PopState();
}

// --- Friends for letters

void State_LetterFriends::OnEnter() {
    GameState::OnEnter();
    // The letter type picks the template. For a type outside the four tested here the name stays
    // null: the error is logged and the state stays entered without a window.
    const char* name = nullptr;
    if (letterType == EXTRA_LIVE || letterType == SEND_GOLD) name = kTemplate;
    if (letterType == REQUEST_FOR_HELP_LIVE || letterType == REQUEST_FOR_HELP_GOLDEN_KEY)
        name = kRequestTemplate;
    if (name) {
        gui_go = StateWindow::Make(name, this, [this] { OnReturn(); });
    } else {
        Log::Error("LetterFriends: no window for letter type " + std::to_string(letterType));
    }
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false);
}

void State_LetterFriends::OnExit() {
    GameState::OnExit();
    // gui_go is empty here when OnEnter made no window; Destroy accepts that.
    StateWindow::Destroy(gui_go);
}

void State_LetterFriends::OnReturn() {
    if (is_current()) PopState();
}

void State_LetterFriends::ShowSocialFriendsListDialog() {
    States::root.PushState(&States::VKFriendsList);
}

// --- The social network's friends

namespace {
bool IsFacebook() {
    const Profile* p = Profile::current.get();
    // A missing profile counts as Facebook, so both the window template and the friends request
    // fall back to it.
    return !p || p->socialType == SOCIAL_TYPE::FB;
}
} // namespace

void State_VKFriendsList::OnEnter() {
    GameState::OnEnter();
    gui_go = StateWindow::Make(IsFacebook() ? kFBTemplate : kVKTemplate, this, [this] { OnReturn(); });
    GetFriends();
}

void State_VKFriendsList::OnExit() {
    GameState::OnExit();
    StateWindow::Destroy(gui_go);
}

void State_VKFriendsList::OnReturn() {
    if (is_current()) PopState();
}

void State_VKFriendsList::GetFriends() {
    if (!IsFacebook()) return;
    // The callback keeps a bare pointer to this state, so the state object must outlive the
    // request.
    FBHelper::instance()->GetFriends([this](const FriendList& list) { OnGetFriends(list); });
}

void State_VKFriendsList::OnGetFriends(const FriendList& fbFriends) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        friends_ = fbFriends;
    }
    friendsDelivered = true;
}

// Builds a new list and stores it only after every entry has been read. A missing uid or name
// throws out of the loop: the error is logged, friends_ keeps its old content and the flag is not
// raised. A valid reply whose "response" is missing or empty also keeps the old list but does
// raise the flag.
void State_VKFriendsList::CompletionHandler(const std::string& result) {
    try {
        const nlohmann::json reply = nlohmann::json::parse(result);
        if (reply.is_object() && reply.contains("response") && reply.at("response").is_array() &&
            !reply.at("response").empty()) {
            FriendList list;
            for (const nlohmann::json& entry : reply.at("response")) {
                auto info = std::make_shared<EnemyInfo>();
                const nlohmann::json& uid = entry.at("uid");
                // The uid may be text or a number: "42" and 42 both give the id 42, since dump()
                // writes a number without quotes.
                info->socialId = uid.is_string() ? uid.get<std::string>() : uid.dump();
                const std::string last = entry.at("last_name").get<std::string>();
                info->name = last + " " + entry.at("first_name").get<std::string>();
                info->lastName = last;
                // The photo is optional and falls back to an empty string, while at() makes the
                // uid and both names required.
                info->vkPhotoUrl = entry.value("photo_medium", std::string());
                list.push_back(std::move(info));
            }
            // Sorting comes before the lock, so readers wait only for the move. Friends with equal
            // last names keep the order of the reply.
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a->lastName < b->lastName; });
            std::lock_guard<std::mutex> hold(lock_);
            friends_ = std::move(list);
        }
        friendsDelivered = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Parse json error: ") + e.what());
    }
}

void State_VKFriendsList::PostToWall() {
    std::lock_guard<std::mutex> hold(lock_);
    if (friends_.empty()) return;
    if (IsFacebook()) {
        FBHelper::instance()->InviteFriends(friends_);
    } else {
        for (const auto& f : friends_)
            f->select = false;
    }
}

void State_VKFriendsList::PostToWallCallback(const std::string& res) {
    Log::Info("PostToWallCallback res=" + res);
}

// Copies the list but not the friends: the entries are shared pointers, so a change made to a
// friend through the copy shows in friends_ too.
State_VKFriendsList::FriendList State_VKFriendsList::GetFriendsList() const {
    std::lock_guard<std::mutex> hold(lock_);
    return friends_;
}

void State_VKFriendsList::SetFriendsList(FriendList list) {
    std::lock_guard<std::mutex> hold(lock_);
    friends_ = std::move(list);
}

} // namespace bd
