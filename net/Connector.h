#pragma once

#include "net/EnemyInfo.h"
#include "net/Letter.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;

// The client of the game server. The transport is switched off: the connector never connects and every
// request has no effect; what remains is the state of a network game, which stays empty.
class Connector final {
public:
    // No opponent launcher position known.
    static constexpr float EMPTY_ROCKET_POS = -10000;

    // The one connector, made on first use.
    static Connector* instance();

    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    // Always false.
    bool isConnected() const { return false; }
    // An error text is set. Any thread.
    bool HasError() const;
    // The transport's answer to a connection that did not come: the error "NET_ERROR". Any thread.
    void ReportConnectFailure();
    // Matches the ball scale to both players' road lengths in a network duel; nothing outside one.
    void ChangeBallKoef();
    // Requests to the server: no effect.
    void SendSplineLen() {}
    void SendPause(bool /*pause*/) {}
    void EndNetGame(bool /*bothDied*/) {}
    void EndNetBotGame(bool /*bothDied*/, bool /*win*/) {}
    void SendDebugMessage(const std::string& /*message*/) {}
    void GetParameters() {}
    // Deletes the server's game: no effect, and `onDelGame` is never called.
    void DelGame(bool playerLoose, bool enemyLoos, const std::function<void()>& onDelGame);
    void SendRocket() {}
    void AddGame(const std::string& /*name*/, const std::vector<std::string>& /*friends*/) {}
    void CreateBotGame() {}
    void GetRocketLevelVersions() {}
    void ChangeLevelAndLife(int32_t /*levelNum*/) {}
    void SendPushToken(const std::string& /*token*/) {}
    void SenGold() {}
    // Asks for a level's records (the world's with allRecords, else the friends'): no effect, and
    // `onRecords` is never called.
    void GetLevelRecords(
        int32_t /*levelNum*/,
        const std::function<void(const std::vector<std::shared_ptr<EnemyInfo>>*, int, bool)>& /*onRecords*/,
        bool /*allRecords*/) {}
    // Stores the user's record on the server: no effect.
    void SaveUserInfo(int64_t /*userId*/) {}
    void SaveBonuses(int64_t /*userId*/) {}
    void GetUserInfo(int64_t /*userId*/) {}
    void GetLevelParam(int32_t /*levelId*/) {}
    void GetRocketLevel(int32_t /*levelId*/) {}
    void PingServer() {}
    // Asks for the user's letters: no effect, and `onLetters` is never called.
    void GetLetters(const std::function<void(const std::vector<Letter>&)>& /*onLetters*/,
                    int64_t /*userId*/) {}
    // Clears the last error text. Any thread.
    void RefreshConnector();
    // Ends all state of a network game; the game id and the opponent's identity stay.
    void Release();

    // A server game is on while above 0.
    int32_t gameId = 0;
    // The network level of the game.
    int32_t levelNum = 0;
    // The opponent's social id.
    std::string enemySocialId;
    // The opponent, or none.
    std::shared_ptr<EnemyInfo> enemyInfo;
    // The opponent's avatar; negative for the downloaded social picture.
    int32_t enemyAvatarId = 0;
    // The reply parser found the game expired.
    bool expiredGame = false;
    // The server started the game.
    bool gameStarted = false;
    // A server user id just created.
    int64_t userId = 0;
    // A user id awaiting confirmation during the account synchronisation.
    int64_t tmpUserId = 0;
    // The network shot-ramp counter.
    int32_t shootCounter = 0;
    // The opponent is a bot.
    bool botGame = false;
    // This side created the game.
    bool gameCreator = false;
    // This side moves first.
    bool firstStep = false;
    // Own and opponent road lengths.
    float splineLen = 0;
    float enemySplineLen = 0;
    // The opponent's data arrived.
    bool continueInit = false;
    bool fullConnect = false;
    // Localization key of a pending message.
    std::string dlgMessage;
    // Last network error key.
    std::string error;
    // The opponent's launcher name: none until it is known, empty for the common launcher.
    std::optional<std::string> enemyRocket;
    // One queue of ball colours per train id: the network game's ball supply.
    std::vector<std::deque<BALL_TYPE>> trainList;
    // Ball types received for the player's and the opponent's launcher.
    std::deque<BALL_TYPE> rocketPlayerQueue;
    std::deque<BALL_TYPE> rocketEnemyQueue;
    // The opponent's launcher position as a fraction of its slide range; EMPTY_ROCKET_POS for none.
    float rocketPosX = EMPTY_ROCKET_POS;
    // The opponent's shot is being processed.
    bool ballProcessed = false;
    // Ball type of the opponent's current ball; -1 for none.
    BALL_TYPE firstBall;

private:
    Connector();

    // Guards `error` between the waiter threads and the main thread.
    mutable std::mutex errorMutex_;
};

} // namespace bd
