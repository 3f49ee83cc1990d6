#pragma once

#include <cstdint>
#include <string>

namespace bd {

enum class SOCIAL_TYPE : int32_t;

// Starts and ends the social logins of the menus. The social library's outcomes arrive as the three
// login events; on success the account synchronisation starts. Main thread.
class LoginManager final {
public:
    LoginManager() = delete;

    // Where the last login was started: "main", "map", "win", "level_info", "life", "locked".
    static inline std::string from;
    static inline bool socialLogged = false;
    // The previous player name the save-progress window shows.
    static inline std::string oldName;

    // Starts the login to the network `type`: Facebook logs in; any other network starts nothing.
    static void OnChoiceSocialType(SOCIAL_TYPE type);
    // Time back to normal, the old id forgotten, then the library's login.
    static void FBLogin();
    // The library's three outcomes.
    static void FBLoginSuccessEvent();
    static void FBLoginCancelEvent();
    // Tries the login again after 1 s, on the dispatcher object (no limit on the tries).
    static void FBLoginFailEvent();
    // Starts the account synchronisation.
    static void LoadServerProfile();
    // The "Social_Login" analytics event of a login of network `type`.
    static void AnalyticsTrack(const std::string& type);
    // The friends list of the profile's network, with its analytics event; none for other profiles.
    static void ShowFriendsList(const std::string& from);
    // Logs the network layer out, ends the main menu's login and saves the profile next frame.
    static void LogoutMainMenu();
    // The second network's login: not offered here.
    static void VKLogin() {}
    static void LoginVKSucceed() {}
    static void LoginVKFailed(const std::string& /*error*/) {}
};

} // namespace bd
