#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace bd {

// The persistent object through which the game talks to the server's client side.
class RequestObject final : public Component {
    BD_TYPE(RequestObject, Component)

public:
    // Logs out of the social network used for login and clears the map's cached friends. There is no
    // social login and no friends cache yet, so nothing is logged in.
    static void Logout(bool clearCookies);
    // Calls `successConnect` once the game server is connected, else `failConnect`. The connector never
    // connects, so `failConnect` (when given) is called at once on the calling thread.
    static void WaitConnection(const std::function<void()>& successConnect,
                               const std::function<void()>& failConnect);
};

} // namespace bd
