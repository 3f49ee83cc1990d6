#pragma once

#include "engine/render/Texture.h"
#include "net/CommandProcessor.h"
#include "net/EnemyInfo.h"
#include "net/LevelInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {

// The social network's client. This platform has no social login: nothing logs in and no friends arrive.
class FBHelper final {
public:
    using FriendsCallback = std::function<void(const std::vector<std::shared_ptr<EnemyInfo>>&)>;

    // The one helper, made on first use.
    static FBHelper* instance();

    FBHelper(const FBHelper&) = delete;
    FBHelper& operator=(const FBHelper&) = delete;

    // Starts the social client, logging in afterwards when asked; there is none to start.
    void Init(bool /*needLoginAfterInit*/) {}
    // Clears the login, the profile's social id and auto-login flag, and its letters.
    void Logout();
    // No friends are delivered; the callbacks are not called.
    void GetAppFriends(const FriendsCallback& /*callback*/) {}
    void GetFriends(const FriendsCallback& /*callback*/) {}
    // Posts to the player's wall: there is no social client to post through.
    void SendMessageOnBoard(const std::string& /*text*/) {}
    // The social ids of the chosen friends; nothing is sent.
    std::vector<std::string> InviteFriends(const std::vector<std::shared_ptr<EnemyInfo>>& friends) const;

    // The logged-in social id.
    std::string fbId;
    // The opponent's picture, or none.
    TexturePtr enemyAvatar;

    // The player's social picture, or none.
    static inline TexturePtr avatar;
    static inline bool loggingInFB = false;

private:
    FBHelper() = default;
};

// The account synchronisation between the social network and the game server.
class FBAlgoritm final {
public:
    FBAlgoritm() = delete;

    static inline bool cancelRequest = false;
    // The login's wait for a server step, in seconds.
    static constexpr float TIME_OUT = 10;
    // The next profile reply answers a resume check.
    static inline bool requestFromFocus = false;
    // The server user id found for the social id (0: none), the progress check's answer, and the last
    // server profile with its level records, as the replies left them.
    static inline int64_t checkUserId = 0;
    static inline bool progressMoreAdvanced = false;
    static inline std::vector<LevelInfo> levelInfo;
    static inline std::shared_ptr<CommandProcessor::UserInfo> userInfo;

    // The synchronisation's steps on the main thread. No synchronisation runs: they change nothing.
    static void StarSynchro() {}
    static void CreateUser() {}
    static void GetIdCallback() {}
    static void CheckProgressCalback() {}
    static void UserInfoCallback() {}
    static void FailedConnectMainTread() {}

    // The reply halves: unless the request was cancelled, each stores what the reply brought and raises
    // its dispatcher flag for the main-thread half.
    static void GetIdCallback(int64_t userId);
    static void CheckProgressCalback(bool moreAdvanced);
    static void UserInfoCallback(std::vector<LevelInfo> levels, CommandProcessor::UserInfo record);

    // The profile has a social id and a server user id.
    static bool IsSocailLoggedOk();
    // The failure step of a social login: the login is dropped.
    static void FailedConnect();
    // Stores the server's user id in the current profile and asks for a profile save.
    static void CreateUserCallbac(int64_t userId);
};

// The front of the platform's game services (sign-in, achievements, scores); the services do
// nothing on this platform.
class OrvanSocial final {
public:
    OrvanSocial() = delete;
    // Scores to fetch and achievements to show once a sign-in succeeds.
    static inline bool getScores = false;
    static inline bool showAchievements = false;
    static void Login() {}
    static void GetScores() {}
    static void SubmitScores() {}
    static void ShowAchievementUI() { showAchievements = false; }
};

} // namespace bd
