#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace bd {

class Sprite;

// The persistent object through which the game talks to the server's client side.
class RequestObject final : public Component {
    BD_TYPE(RequestObject, Component)

public:
    // Logs out of the social network used for login and clears the map's cached friends. Nothing is
    // logged in and no friends are cached, so it changes nothing.
    static void Logout(bool clearCookies);
    // Calls `successConnect` once the game server is connected, else `failConnect`. The connector never
    // connects, so `failConnect` (when given) is called at once on the calling thread.
    static void WaitConnection(const std::function<void()>& successConnect,
                               const std::function<void()>& failConnect);

    // Loads the social network's picture of `socialId` into avatars[index]; no social network is
    // reachable, so the slot keeps its picture.
    static void LoadAvatars(const std::string& socialId, std::vector<TexturePtr>& avatars, int index);
    // Loads the picture of `fbId` (a complete address outside the social network's own profiles) into
    // avatars[index] and onto the sprite; nothing is reachable, so both keep their picture.
    static void LoadAvatar(const std::string& /*fbId*/, Sprite* /*sprite*/, int /*index*/,
                           std::vector<TexturePtr>& /*avatars*/) {}

    // Asks the store for the price texts of the gold products and hands them to the shop's tables.
    static void FetchPricesFromStore();

    // Requests of other threads, served on the main thread in the next frame: the social choice
    // after a connection (State_SocialType::OnChoiceSocialTypeMainThread) and the end of the
    // server's waiting screen (State_ServerConnection::Hide).
    static inline std::atomic<bool> onChoiceSocialType{false};
    static inline std::atomic<bool> hideConnectDialog{false};
    // Hide the connection indicator in the next frame.
    static inline std::atomic<bool> HideConnect{false};
    // Raised by the reply readers for the main thread: a continuation read arrived (the connection
    // time-out starts again), the opponent's turn-end snapshot, a game result, the wait for the
    // lobby, a further game of the series against a person or the computer, the stake given back;
    // the server pinger runs while pingEnabled.
    static inline std::atomic<bool> refresh{false};
    static inline std::atomic<bool> endTurn{false};
    static inline std::atomic<bool> processWinGame{false};
    static inline std::atomic<bool> waitCreateGameState{false};
    static inline std::atomic<bool> startSecondGame{false};
    static inline std::atomic<bool> startSecondBotGame{false};
    static inline std::atomic<bool> checkRate{false};
    static inline std::atomic<bool> pingEnabled{false};
    // The network's main cycle once connected; the connector never connects, so nothing starts.
    static void StartMainCycle() {}
    // The map's pause and resume check; with no connection there is nothing to resume.
    static void CheckOnPause(bool /*pause*/) {}
    // Social ids whose user info is to be asked for, each followed by ",", and the delay in seconds.
    static inline std::string userInfoUids;
    static inline float userInfoUidTimer = 0;
    // The picture of a friend whose own has not arrived.
    static inline TexturePtr avatarDefault;

protected:
    void Update() override;
};

} // namespace bd
