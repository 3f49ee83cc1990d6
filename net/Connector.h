#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "net/CommandProcessor.h"
#include "net/EnemyInfo.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;
enum class SOCIAL_TYPE : int32_t;
class Letter;
class Rocket;

// The client of the game server. The transport is switched off: the connector never connects and every
// request has no effect. What remains is the state of a network game, filled by the reply readers, the
// release of that state, the ball-scale matching of a network duel and the launcher-position frame.
class Connector final {
public:
    // No opponent launcher position known.
    static constexpr float EMPTY_ROCKET_POS = -10000;
    // Seconds between launcher-position exchanges.
    static constexpr float ROCKET_PAUSE = 0.25f;
    // Ball types generated per road and per launcher for the ball supply; a road queue holding
    // MIN_TRAIN_COUNT balls gets none.
    static constexpr int BALL_TRAIN_GEN_COUNT = 100;
    static constexpr int BALL_ROCKET_GEN_COUNT = 16;
    static constexpr int MIN_TRAIN_COUNT = 40;
    static constexpr int MIN_ROCKET_BALL = 8;
    // The settings key of the server's host name.
    static constexpr const char* kHostKey = "NetServerHost";

    // Request codes.
    static constexpr uint8_t ADD_GAME = 1;
    static constexpr uint8_t LIST_GAMES = 2;
    static constexpr uint8_t JOIN_TO_GAME = 4;
    static constexpr uint8_t STEP_GAMER = 5;
    static constexpr uint8_t ROCKET_MOVE = 6;
    static constexpr uint8_t SEND_BALL_INFO = 8;
    static constexpr uint8_t SEND_SPLINE_LEN = 9;
    static constexpr uint8_t CREATE_USER = 10;
    static constexpr uint8_t PAUSE_START = 11;
    static constexpr uint8_t PAUSE_STOP = 12;
    static constexpr uint8_t SEND_MESSAGE = 13;
    static constexpr uint8_t END_NET_GAME = 14;
    static constexpr uint8_t SAVE_USER_INFO = 15;
    static constexpr uint8_t GET_ID_BY_SOCIALID = 16;
    static constexpr uint8_t GET_USER_INFO = 17;
    static constexpr uint8_t USER_LIST = 18;
    static constexpr uint8_t PLAY_GAME = 19;
    static constexpr uint8_t DEL_GAME = 20;
    static constexpr uint8_t SEND_LETTERS = 21;
    static constexpr uint8_t GET_LETTERS = 22;
    static constexpr uint8_t SEND_WIN_SCORE = 23;
    static constexpr uint8_t GET_LEVEL_RECORDS = 24;
    static constexpr uint8_t GET_LEVEL_PARAM = 25;
    static constexpr uint8_t GET_LEVEL_PARAM_VERSION = 26;
    static constexpr uint8_t SAVE_LEVEL_PARAM = 27;
    static constexpr uint8_t BACKUP_LEVEL_PARAM = 28;
    static constexpr uint8_t GET_GAME_PARAMS = 29;
    static constexpr uint8_t SAVE_GAME_PARAMS = 30;
    static constexpr uint8_t BACKUP_GAME_PARAM = 31;
    static constexpr uint8_t CHECK_PROGRESS = 32;
    static constexpr uint8_t GET_PRICES = 33;
    static constexpr uint8_t SEND_GOLD = 35;
    static constexpr uint8_t PING_SERVER = 36;
    static constexpr uint8_t USER_NET_LIST = 37;
    static constexpr uint8_t STEP_GAMER_END = 38;
    static constexpr uint8_t GET_MESSAGE = 39;
    static constexpr uint8_t GET_PRICES_EXT = 40;
    static constexpr uint8_t SEND_DEVICE_TYPE = 41;
    static constexpr uint8_t CREATE_BOT_GAME = 42;
    static constexpr uint8_t END_NET_BOT_GAME = 43;
    static constexpr uint8_t GET_PARAMETERS = 44;
    static constexpr uint8_t GET_MESSAGE_NEW = 45;
    static constexpr uint8_t GET_LEVEL_PARAM_NEW = 46;
    static constexpr uint8_t GET_LEVEL_PARAM_VERSIONS_NEW = 47;
    static constexpr uint8_t SEND_PUSH_TOKEN = 48;
    static constexpr uint8_t SEND_SPLIT_INFO = 49;
    static constexpr uint8_t SAVE_ROCKETS = 50;
    static constexpr uint8_t GET_USER_INFO_FIX = 51;
    static constexpr uint8_t END_TURN = 52;
    static constexpr uint8_t SEND_ROCKET = 53;
    static constexpr uint8_t SEND_DEBUG_MESSAGE = 54;
    static constexpr uint8_t SAVE_BONUSES = 55;
    static constexpr uint8_t GET_ROCKET_LEVEL_VERSIONS = 56;
    static constexpr uint8_t GET_ROCKET_LEVEL = 57;
    static constexpr uint8_t LOAD_LEVEL_IMAGE = 58;
    static constexpr uint8_t CHANGE_LEVEL_AND_LIFE = 59;
    static constexpr uint8_t USER_NET_LIST_ALL = 60;
    static constexpr uint8_t GET_GAME = 61;
    static constexpr uint8_t SERVER_PING_RESPONSE = 62;
    static constexpr uint8_t PLAY_GAME_EXT = 63;

    // The one connector, made on first use.
    static Connector* instance();

    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    static constexpr int port() { return 443; }
    // Always false.
    bool isConnected() const { return false; }
    // Hides the connection spinner; the socket is never valid.
    bool IsSocketValid();
    // Clears the last error text. Any thread.
    void RefreshConnector();
    // An error text is set. Any thread.
    bool HasError() const;
    // The transport's answer to a connection that did not come: the error "NET_ERROR". Any thread.
    void ReportConnectFailure();
    // Ends all state of a network game; the game id, the level, the opponent's identity and the user id
    // stay.
    void Release();
    // Ends one game of a series, keeping the opponent, the creator and bot flags and the pinger.
    void ShortRelease();
    // Deletes the server's game: the local player loses a network life when `playerLoose`; nothing is
    // sent and `onDelGame` is never called.
    void DelGame(bool playerLoose, bool enemyLoos, const std::function<void()>& onDelGame);
    // Matches the ball scale to both players' road lengths in a network duel; nothing without a duel or
    // with a road length that is not above 0.
    void ChangeBallKoef();
    // The launcher-position sender: each frame while launcher positions are exchanged, the local
    // launcher's position goes into the launcher-position frame. A routine of the duel component.
    Routine RocketMover();
    // The sum of the bytes after the length field, modulo 256; 0 for four bytes or fewer.
    static int CalcChecksum(std::span<const uint8_t> bytes);

    // Requests to the server: no effect.
    void SetupSocket() {}
    void DoConnect(int /*result*/) {}
    void DoWrite(int /*result*/) {}
    void SendMessage(std::span<const uint8_t> /*stream*/) {}
    void GetGame() {}
    void AddGame(const std::string& /*name*/, const std::vector<std::string>& /*friends*/) {}
    void JoinGame(int32_t /*gameId*/, int32_t /*level*/) {}
    void SendBallInfo(std::span<const uint8_t> /*supply*/) {}
    void SendSplineLen() {}
    void StepGamer(int32_t /*roadId*/, int32_t /*ballIndex*/, BALL_TYPE /*type*/) {}
    void StepGamerEnd() {}
    void PlayGame(int32_t /*level*/) {}
    void EndNetGame(bool /*bothDied*/) {}
    void EndNetBotGame(bool /*bothDied*/, bool /*win*/) {}
    void SendPause(bool /*pause*/) {}
    void SendEndTurn(std::span<const uint8_t> /*snapshot*/) {}
    void SendRocket() {}
    void SendChatMessage(int /*messageIndex*/) {}
    void GetIdBySocialID(const std::string& /*socialId*/) {}
    // Stores the user's record on the server.
    void SaveUserInfo(int64_t /*userId*/) {}
    void CreateUpdateUser(bool /*update*/) {}
    void GetUserList() {}
    void GetUserList(const std::vector<std::string>& /*socialIds*/) {}
    void GetNetUserList() {}
    void GetUserInfo(int64_t /*userId*/) {}
    // Registers the letters reply's receiver; nothing is sent.
    void GetLetters(const std::function<void(const std::vector<Letter>&)>& onLetters, int64_t /*userId*/) {
        CommandProcessor::getLettersDelegat = onLetters;
    }
    void SendLetters(const std::vector<Letter>& /*letters*/) {}
    void SendWinScore(int32_t /*level*/, int32_t /*score*/, int32_t /*steps*/) {}
    // Asks for a level's records (the world's with allRecords, else the friends'): registers `onRecords`
    // for the records reply; nothing is sent.
    void GetLevelRecords(
        int32_t /*levelNum*/,
        const std::function<void(const std::vector<std::shared_ptr<EnemyInfo>>*, int, bool)>& onRecords,
        bool /*allRecords*/) {
        CommandProcessor::getRecordsDelegat = onRecords;
    }
    void GetLevelParamVersions() {}
    void GetLevelParam(int32_t /*levelId*/) {}
    void GetRocketLevelVersions() {}
    void GetRocketLevel(int32_t /*levelId*/) {}
    void SaveLevelParam(int32_t /*levelId*/, const std::string& /*xml*/, int /*splitGroup*/) {}
    void BackupLevelParam(int32_t /*levelId*/, int /*splitGroup*/) {}
    void SaveGameParam(const std::string& /*xml*/, int /*splitGroup*/) {}
    void GetGameParam() {}
    void BackupGameParam(int /*splitGroup*/) {}
    void CheckProgress() {}
    void GetPrices() {}
    void GetParameters() {}
    void SenGold() {}
    void PingServer() {}
    void GetMessage() {}
    void CreateBotGame() {}
    void SendPushToken(const std::string& /*token*/) {}
    void SaveRockets() {}
    void SendDebugMessage(const std::string& /*message*/) {}
    void LoadLevelImage(int32_t /*levelId*/) {}
    void ChangeLevelAndLife(int32_t /*levelNum*/) {}
    void SendDeviceType() {}
    void SendSplitInfo() {}
    void SaveBonuses(int64_t /*userId*/) {}
    void SendServerPingResponse() {}

    // Request code of the frame waiting to be written; 6 once a launcher position waits.
    uint8_t command = 0;
    // The server's host name: a setting, only stored.
    std::string host;
    // A server game is on while above 0.
    int32_t gameId = 0;
    // The network level of the game.
    int32_t levelNum = 0;
    // This side moves first.
    bool firstStep = false;
    // This side created the game.
    bool gameCreator = false;
    // The server started the game.
    bool gameStarted = false;
    // Launcher positions are exchanged.
    bool rocketMoveEnabled = false;
    // Last network error key.
    std::string error;
    // Localization key of a message the network message window shows.
    std::string dlgMessage;
    // The opponent ended a pause.
    bool closePauseDlg = false;
    // One queue of ball colours per road: the network game's ball supply.
    std::vector<std::deque<BALL_TYPE>> trainList;
    // Ball types received for the player's and the opponent's launcher.
    std::deque<BALL_TYPE> rocketPlayerQueue;
    std::deque<BALL_TYPE> rocketEnemyQueue;
    // Ball type of the opponent's current ball; -1 for none.
    BALL_TYPE firstBall;
    // The opponent's launcher position as a fraction of the play zone; EMPTY_ROCKET_POS for none.
    float rocketPosX = EMPTY_ROCKET_POS;
    // A step-end statistics reply arrived.
    bool ballProcessed = false;
    // Ball-scale factor of ChangeBallKoef.
    float scaleKoef = 1;
    // Own and opponent road lengths.
    float splineLen = 0;
    float enemySplineLen = 0;
    // The network level may go on with its set-up.
    bool continueInit = false;
    // The network shot counter.
    int32_t shootCounter = 0;
    // The opponent's built-in avatar; -1 for none (the downloaded social picture).
    int32_t enemyAvatarId = 0;
    SOCIAL_TYPE enemySocialType;
    std::string enemyPhotoUrl;
    // Empty for none.
    std::string enemySocialId;
    // The opponent, or none.
    std::shared_ptr<EnemyInfo> enemyInfo;
    // The local player's server user id.
    int64_t userId = 0;
    // The reply processor, made with the first read.
    std::unique_ptr<CommandProcessor> processor;
    // The server expired the game.
    bool expiredGame = false;
    // Asks the launcher-position sender to stop.
    bool exitFromRocketMover = false;
    // The opponent is a computer opponent of the server.
    bool botGame = false;
    // The opponent's launcher name: none until it is known, empty for the common launcher.
    std::optional<std::string> enemyRocket;
    // The duel level finished its network start-up.
    bool fullConnect = false;
    // A user id awaiting confirmation.
    int64_t tmpUserId = 0;
    // The launcher-position frame, built once and rewritten in place; empty for none.
    std::vector<uint8_t> rocketMoverBuf;
    // The ball supply was sent.
    bool sendBallInfo = false;
    // The last local launcher position put into the frame, in thousandths.
    int32_t gamerRocketPosX = 0;
    // The device language's name.
    std::string langSysName;
    // Protocol version of the client.
    uint8_t gameVersion = 0;

    // One frame of the launcher-position sender with launcher `rocket` (tests call it directly).
    void MoveRocketFrame(const Rocket& rocket);

private:
    Connector();

    // Guards `error` between the waiter threads and the main thread.
    mutable std::mutex errorMutex_;
};

} // namespace bd
