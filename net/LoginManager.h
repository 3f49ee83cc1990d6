#pragma once

#include <cstdint>
#include <string>

namespace bd {

enum class SOCIAL_TYPE : int32_t;

// Starts and ends the social logins of the menus.
class LoginManager final {
public:
    LoginManager() = delete;

    // Where the last login was started: "main", "map", "win", "level_info", "life", "locked".
    static inline std::string from;
    static inline bool socialLogged = false;

    // Starts the login to the network `type`. This platform has no social login: nothing starts.
    static void OnChoiceSocialType(SOCIAL_TYPE type);
    // Logs the network layer out, ends the main menu's login and saves the profile next frame.
    static void LogoutMainMenu();
};

} // namespace bd
