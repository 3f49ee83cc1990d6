#pragma once

#include "engine/core/Ref.h"
#include "net/EnemyInfo.h"
#include "screens/states/GameState.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bd {

class GameObject;

// The social network's friends list for invitations. The social layer's answers may come from another
// thread: they only hand the list over under the lock and set friendsDelivered.
class State_VKFriendsList final : public GameState {
public:
    using FriendList = std::vector<std::shared_ptr<EnemyInfo>>;

    State_VKFriendsList() : GameState("VKFriendsList") {}

    static constexpr const char* kVKTemplate = "Net/Gui_VKFriendsList";
    static constexpr const char* kFBTemplate = "Net/Gui_FBFriendsList";

    void OnEnter() override;
    void OnExit() override;
    void OnReturn();

    // A Facebook profile asks the social layer for its friends; a VK one receives them through
    // CompletionHandler.
    void GetFriends();
    // The friends delivered by the social layer.
    void OnGetFriends(const FriendList& fbFriends);
    // The social network's JSON reply: {"response": [{"uid", "first_name", "last_name", "photo_medium"}]}.
    void CompletionHandler(const std::string& result);
    // The send button: invites the ticked friends (Facebook) or clears the ticks (VK).
    void PostToWall();
    static void PostToWallCallback(const std::string& res);

    // A copy of the friends list.
    FriendList GetFriendsList() const;
    // The list the window shows (a search's result).
    void SetFriendsList(FriendList list);

    // Kept between visits; the window waits for it.
    static inline std::atomic<bool> friendsDelivered{false};
    // The invitation text, set by the window.
    std::string postToWallTxt;
    Ref<GameObject> gui_go;

private:
    mutable std::mutex lock_;
    FriendList friends_;
};

} // namespace bd
