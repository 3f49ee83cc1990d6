#pragma once

#include "engine/render/Texture.h"
#include "net/CommandProcessor.h"
#include "net/EnemyInfo.h"
#include "net/LevelInfo.h"

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class LevelKeys;

// The wrapper of the social network's client library. The library is not present on this platform: its
// calls have no effect, so nothing logs in by itself and no friends arrive. A login moves on only
// through LoginManager's three outcome events.
class FBHelper final {
public:
    using FriendsCallback = std::function<void(const std::vector<std::shared_ptr<EnemyInfo>>&)>;

    // Picture sizes asked of the two networks.
    static constexpr int AVATAR_WIDTH = 180;
    static constexpr int AVATAR_HEIGHT = 180;
    static constexpr int VK_AVATAR_WIDTH = 100;
    static constexpr int VK_AVATAR_HEIGHT = 100;

    // The one helper, made on first use.
    static FBHelper* instance();

    FBHelper(const FBHelper&) = delete;
    FBHelper& operator=(const FBHelper&) = delete;

    // Starts the library once (the main menu calls it on entry): keeps the flag, marks the start as
    // under way until OnInitComplete.
    void Init(bool needLoginAfterInit);
    // The library's answer to Init.
    void OnInitComplete();
    // The library hides or shows the game around its own windows.
    void OnHideUnity(bool isGameShown);
    // The library's login; without a library nothing happens.
    void Login();
    // Clears the login, the profile's social id and auto-login flag, and its letters; forgets the id
    // and the own picture.
    void Logout();
    // No friends are delivered; the callbacks are not called.
    void GetAppFriends(const FriendsCallback& /*callback*/) {}
    void GetFriends(const FriendsCallback& callback);
    // The library's friends window.
    void ShowFriendsListWindow() {}
    // Posts `text` to the player's wall at the shop tables' wall address; nothing is posted.
    void SendMessageOnBoard(const std::string& text);
    // The social ids of the chosen friends; no invitation is sent.
    std::vector<std::string> InviteFriends(const std::vector<std::shared_ptr<EnemyInfo>>& friends) const;

    bool isLogged = false;
    bool isInit = false;
    bool inited = false;
    bool needLoginAfterInit = false;
    // The logged-in social id.
    std::string fbId;
    // The opponent's picture, or none.
    TexturePtr enemyAvatar;

    // The player's social picture, or none.
    static inline TexturePtr avatar;
    static inline bool loggingInFB = false;
    // The friends answer waited for.
    static inline FriendsCallback getFriendsDelegat;
    // Entry of a connected client library's login; empty here, so Login does nothing.
    static inline std::function<void()> libraryLogin;

private:
    FBHelper() = default;
};

// The account synchronisation between the device's profile and the game server's record of the player:
// which copy wins after a social login or a resume. Each network step has a reply half (reader thread:
// stores the result, raises a dispatcher flag) and a main-thread half run by the dispatcher. Every step
// does nothing while `cancelRequest` is set.
class FBAlgoritm final {
public:
    using OnConnected = std::function<void()>;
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
    // How a step waits for the connection (success, failure); the dispatcher's wait unless replaced.
    static inline std::function<void(const OnConnected&, const OnConnected&)> waitConnection;

    // --- Main thread
    // Starts a synchronisation: the id of the social account, or the record of the device's own user.
    static void StarSynchro();
    static void GetIdCallback();
    static void CheckProgressCalback();
    static void UserInfoCallback();
    // After the progress check: the social account's record, the save-progress question or a new user.
    static void ContinueProgress();
    // Uploads the device's profile when it is ahead, else copies `record` over it when the record is
    // ahead or `updateForce` is set (the device switched to another server user).
    static void UpdateProfile(const std::string& socialId, bool updateForce,
                              const std::vector<LevelInfo>& levels, const CommandProcessor::UserInfo& record);
    // The device is ahead of `record`.
    static bool CheckSaveToServer(const CommandProcessor::UserInfo& record);
    // `record` is ahead of the device.
    static bool CheckUpdateProfile(const CommandProcessor::UserInfo& record);
    // After the save-progress answer: completes the social id and asks for the server user.
    static void CreateUpdateUser();
    // Stores the server's user id in the current profile and asks for a profile save.
    static void CreateUserCallbac(int64_t userId);
    // A failed wait: the login is dropped; a login the player started ends in the error message.
    static void FailedConnectMainTread();
    // The profile has a social id and a server user id.
    static bool IsSocailLoggedOk();

    // --- Reply halves (reader thread): unless cancelled, each stores what the reply brought and raises
    // its dispatcher flag for the main-thread half.
    static void GetIdCallback(int64_t userId);
    static void CheckProgressCalback(bool moreAdvanced);
    static void UserInfoCallback(std::vector<LevelInfo> levels, CommandProcessor::UserInfo record);

    // --- Connection callbacks: the requests of the steps, once connected.
    static void GetIdBySocialID();
    static void GetUserInfo();
    static void GetCheckUserInfo();
    static void CheckProgress();
    static void SaveUserInfo();
    // Completes the social id, asks the server for the user, reloads the map, hides the waiting window.
    static void CreateUser();
    // Any failed wait: the dispatcher runs FailedConnectMainTread.
    static void FailedConnect();

    // --- Supporting operations
    // The profile has no server user or social id, or the current login's id differs from its social id.
    static bool isNewLogin();
    // The Facebook id for a Facebook profile, else empty.
    static std::string GetSocialId();
    static int CountKeys(const std::vector<LevelKeys>& keys);
    static int GetArrayCount(const std::vector<uint8_t>& bytes);
    // The shop's advanced launchers named in `rockets`, in table order, each followed by ",".
    static std::string CheckRockets(const std::string& rockets);

private:
    static void Wait(const OnConnected& success);
};

// The front of the platform's game services (sign-in, achievements, scores); the services library is
// not present, so its calls have no effect and only the sign-in answer matters.
class OrvanSocial final {
public:
    OrvanSocial() = delete;
    static inline bool createProfileDone = false;
    // Scores to fetch and achievements to show once a sign-in succeeds.
    static inline bool getScores = false;
    static inline bool showAchievements = false;
    static void Login() {}
    static void GetScores() {}
    static void SubmitScores() {}
    static void ShowAchievementUI() { showAchievements = false; }
    // The sign-in answer: stores the player's refusal and saves the profile; a sign-in clears the
    // pending requests.
    static void LoginCallback(bool noGpgs);
};

} // namespace bd
