#pragma once

#include "engine/routine/Routine.h"
#include "net/NetCaps.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bd {

class Component;
class EnemyInfo;
class Letter;
class WireReader;
struct LevelInfo;

// Reads the game server's replies. A reply is two prefix bytes 13, a code byte and a body; after the
// body come two bytes that are not read, and a further reply of the same read may follow them. The
// receive state is class-wide; the processor object (the connector's `processor`) holds the state of
// the network game between replies.
class CommandProcessor final {
public:
    CommandProcessor() = default;

    // Kinds of gift letters; the values are stored.
    enum class LETTER_TYPE : int32_t {
        EXTRA_LIVE = 1,
        SEND_GOLD = 2,
        GOLDEN_KEY = 3,
        REQUEST_FOR_HELP_LIVE = 4,
        REQUEST_FOR_HELP_GOLDEN_KEY = 5,
        SEND_CRISTALS = 6,
    };

    // How a network game ended for this side.
    enum class WIN_TYPE : int32_t {
        WIN = 0,
        LOOS = 1,
        BOTH_DIED = 2,
    };

    // A network game the server lists.
    struct GameHolder {
        GameHolder() = default;
        GameHolder(int32_t key_, int32_t level_, std::string name_)
            : key(key_), level(level_), name(std::move(name_)) {}
        int32_t key = 0;
        int32_t level = 0;
        std::string name;
        std::string ToString() const;
    };

    // The server's copy of a player's profile.
    struct UserInfo {
        std::string socialId;
        int32_t level = 0;
        int32_t lastPlayedLevel = 0;
        int32_t failCounter = 0;
        int32_t money = 0;
        int32_t crystals = 0;
        // None when the server sent none.
        std::optional<std::vector<int32_t>> bonuses;
        std::vector<uint8_t> upgrate;
        std::vector<uint8_t> achives;
        // Never filled by the server.
        std::vector<uint8_t> levelMoney;
        std::string keyInfo;
        int32_t allStars = 0;
        int32_t goldCounter = 0;
        std::string rockets;
        int32_t resCounter = 0;
        // Bit mask of the opened additional levels.
        int32_t addLevelsMask = 0;
        bool extendedLife = false;
        bool extendedNetLife = false;
    };

    // --- Frames

    static constexpr uint8_t COMMAND_PREFIX = 13;
    static constexpr int COMMAND_INDEX = 2;
    static constexpr int START_BODY_INDEX = 3;
    static constexpr size_t READ_BUFFER_SIZE = NetCaps::READ_BUFFER_SIZE;

    // Reply codes.
    static constexpr uint8_t SUCCESS_CODE = 1;
    static constexpr uint8_t LIST_GAMES_CODE = 2;
    static constexpr uint8_t ADD_GAME_CODE = 3;
    static constexpr uint8_t GAME_STARTED_CODE = 4;
    static constexpr uint8_t STEP_ENEMY_CODE = 6;
    static constexpr uint8_t ROCKET_MOVE_CODE = 7;
    static constexpr uint8_t LOOS_GAME_CODE = 8;
    static constexpr uint8_t WIN_GAME_CODE = 9;
    static constexpr uint8_t SEND_BALL_INFO_CODE = 10;
    static constexpr uint8_t SEND_SPLINE_LEN_CODE = 11;
    static constexpr uint8_t CREATE_USER_CODE = 12;
    static constexpr uint8_t PAUSE_START_CODE = 13;
    static constexpr uint8_t PAUSE_STOP_CODE = 14;
    static constexpr uint8_t SEND_MESSAGE_CODE = 15;
    static constexpr uint8_t GAME_JOIN_CODE = 16;
    static constexpr uint8_t GET_ID_CODE = 17;
    static constexpr uint8_t GET_USER_INFO_CODE = 18;
    static constexpr uint8_t USER_LIST_CODE = 19;
    static constexpr uint8_t PLAY_GAME_STARTED_CODE = 20;
    static constexpr uint8_t PLAY_GAME_JOIN_CODE = 21;
    static constexpr uint8_t END_GAME_CODE = 22;
    static constexpr uint8_t GET_LETTERS_CODE = 23;
    static constexpr uint8_t GET_LEVEL_RECORDS_CODE = 24;
    static constexpr uint8_t GET_LEVEL_PARAMS_VERSIONS_CODE = 25;
    static constexpr uint8_t GET_LEVEL_PARAMS_CODE = 26;
    static constexpr uint8_t GET_GAME_PARAMS_CODE = 27;
    static constexpr uint8_t CHECK_PROGRESS_CODE = 28;
    static constexpr uint8_t GET_PRICES_CODE = 29;
    static constexpr uint8_t USER_NET_LIST_CODE = 30;
    static constexpr uint8_t STEP_ENEMY_END_CODE = 31;
    static constexpr uint8_t GET_MESSAGE_CODE = 32;
    static constexpr uint8_t EXPIRED_GAME = 33;
    static constexpr uint8_t GET_PRICES_EXT_CODE = 34;
    static constexpr uint8_t CREATE_BOT_GAME_CODE = 35;
    static constexpr uint8_t GET_PARAMS_CODE = 36;
    static constexpr uint8_t END_TURN_CODE = 37;
    static constexpr uint8_t SEND_ROCKET_CODE = 38;
    static constexpr uint8_t GET_ROCKET_LEVEL_VERSIONS_CODE = 39;
    static constexpr uint8_t GET_ROCKET_LEVEL_CODE = 40;
    static constexpr uint8_t LOAD_LEVEL_IMAGE_CODE = 41;
    static constexpr uint8_t CHANGE_LEVEL_AND_LIFE_CODE = 42;
    static constexpr uint8_t BOTH_DIED_CODE = 43;
    static constexpr uint8_t STOP_SERVER_CODE = 44;
    static constexpr uint8_t GET_GAME_CODE = 45;
    static constexpr uint8_t INCORRECT_VERSION = 55;
    static constexpr uint8_t SERVER_PING_CODE = 66;

    // One row of the reply table: its name, whether a further reply is looked for after it, whether it
    // may continue over further reads. Null for a code outside the table.
    struct CodeInfo {
        const char* name;
        bool chain;
        bool fragments;
    };
    static const CodeInfo* FindCode(uint8_t code);

    // --- Receive state (class-wide)

    // The bytes of the current read; countBytes of them are valid.
    static inline std::array<uint8_t, READ_BUFFER_SIZE> readBuffer{};
    static inline int countBytes = 0;
    // 0, or the code of the reply whose next fragment the next read carries.
    static inline int readNextFragmentId = 0;
    // Profile replies that arrived while another reply was being continued.
    static inline int userInfoCouter = 0;

    // The transport's read completion, on the main thread: copies a read of 1 to 2048 bytes into
    // readBuffer and dispatches it (a continuation while readNextFragmentId is not 0). The processor
    // is made with the first read. Other sizes are refused with a warning.
    static void Receive(std::span<const uint8_t> read);
    // Forgets the current read and any reply being continued.
    static void ResetReceiveState();

    // Dispatches the reply at the start of readBuffer and those chained after it; true only for an
    // expiry while the current game was not lost.
    bool processCommand();
    // Looks for a further reply after a body that ended at `index`; `from` names the caller.
    void CheckAddCommand(int index, const char* from);
    // Dispatches a continuation read to the reader of readNextFragmentId.
    void ProcessNextCommand();
    // A transport failure: the "NET_ERROR" message, the spinner hidden, the internet tested again.
    static void ProcessException(const std::string& e);
    // The transport's read completion; the transport is off.
    static void ReadCallback(int /*result*/) {}

    // --- Network-duel readers (the position is that of the body)

    void ProcessAddGame(int index);
    void ProcessStartGame(int index);
    void ProcessJoin(int index);
    void ProcessBotGame(int index);
    void ProcessStepEnemy(int index);
    void ProcessStepEndEnemy(int index);
    void ProcessEndTurn(int index);
    void ProcessSendRocket(int index);
    void ProcessRocket(int index);
    void ProcessBallInfo(int index);
    void ProcessSplineLen(int index);
    void ProcessChatMessage(int index);
    void ProcessPause(int index, bool start);
    void ProcessPlayGame(int index);
    void ProcessJoinGame(int index);
    void ProcessWinGame(WIN_TYPE winType);
    void ProcessEndGAme(int index);
    // The expiry of the game; true when the game had not been lost.
    bool ProcessExpiredGame();
    void ProcessStopServer();
    // No reply answers the game search.
    void ProcessGetGame() {}

    // --- Account, letters and records readers

    // The created server user: stored on the connector and in the profile.
    void ProcessCreateUser(int index);
    // The server user id of a social id, handed to the account synchronisation.
    void ProcessGetId(int index);
    // The server's copy of the profile, joined over as many reads as its total asks (index 3 for a
    // first read, 0 for a continuation).
    void ProcessUserInfo(int index);
    // Friend lists for getUsersDelegat; the network list also stores the player's place.
    void ProcessUserList(int index);
    void ProcessUserNetList(int index);
    void ProcessGetLetters(int index);
    void ProcessRecords(int index);
    void ProcessCheckProgress(int index);
    // Server messages for the main menu's or the map's message stack.
    void ProcessGetMessage(int index);
    // The lobby's level or the opponent's lives changed.
    void ProcessChangelevelAndLife(int index);
    void ProcessIncorrectVersion(int index);
    // Bonus counts below 0 become 0, above 1000 become 1000; true when any changed.
    static bool CheckInvalidBonuses(UserInfo& userInfo);
    static constexpr int32_t MAX_BONUS_COUNT = 1000;

    // A profile reply being joined over several reads, and its bytes still due.
    std::vector<uint8_t> readBufferMem;
    int lenInfo = 0;
    // The local player's place in the last network player list.
    int gamerPlace = 0;

    using UsersReceiver = std::function<void(const std::vector<std::shared_ptr<EnemyInfo>>&)>;
    using LettersReceiver = std::function<void(const std::vector<Letter>&)>;
    // The records (none for an empty reply), the player's place and whether they are the world's.
    using RecordsReceiver = std::function<void(const std::vector<std::shared_ptr<EnemyInfo>>*, int, bool)>;
    // Receivers screens register for the list replies; a reply with none registered hands nothing.
    static inline UsersReceiver getUsersDelegat;
    static inline LettersReceiver getLettersDelegat;
    static inline RecordsReceiver getRecordsDelegat;

    // One warning for a dropped reply: "Reply <name> (<code>) dropped: <why>".
    static void WarnDropped(uint8_t code, const std::string& why);

    // --- Steps on the main thread

    // The result of a game: the counters reset, the lobby's score animation asked for, the level ended
    // once the board has settled (a step on `owner`).
    void ProcessWinGameMainThread(Component& owner);
    // Waits while a shot is settling or queued, then ends the multiplayer level.
    static Routine WaitCollapseEnd();
    // Waits for the lobby, then decides the end of the game again.
    static Routine WaitCreateGameState();
    // Waits for the player's answer to a further game of the series.
    static Routine StartSecondGame();
    // The computer opponent is ready for a further game after 1 to 3 seconds.
    static Routine StartSecondBotGame();
    // After the server ended the game: back to the main menu, wait for the lobby, or the message.
    void EndOfGameDecision();

    // The local player lost the last game.
    bool loosGame = false;
    // The game creator has its first ball supply.
    bool initLevel = false;

    // Waits for the server's list of games; the levels state clears it. Never called.
    static inline std::function<void(const std::vector<GameHolder>&)> getGameDelegat;

    // Makes the folders of downloaded content under the data root: "ExtLevels", its "NetImages" and
    // "GameDesign". False (logged) when one of them cannot be made.
    static bool InitPath();

    // Sends the corrected bonuses of the user awaiting confirmation and asks for its profile again.
    static void StartRestoreBonuses();
    // Waits 2 s, then asks for the profile of `userId` again.
    static Routine GetUserInfoReCall(int64_t userId);

private:
    // Dispatches one reply; true for an expiry that counts (see processCommand).
    bool Dispatch(uint8_t code, int index);
    // Drops the reply of `code`: one warning with the reason, and the read ends.
    void Drop(uint8_t code, const char* why);
    // A reader for the bytes of the current read from `index`.
    static WireReader Body(int index);
    // Reads the joined profile reply of `total` bytes and hands it on; the join ends in every case.
    void ReadJoinedUserInfo(int32_t total);
    // A profile reply that cannot be read: logged, the message and a logout.
    void FailUserInfo(const std::string& why, size_t index, size_t length);
    void EndUserInfoJoin();
    // The reply found by CheckAddCommand, dispatched next.
    int nextCode_ = -1;
    int nextIndex_ = 0;
};

} // namespace bd
