/*
 * Turns the game server's replies into state changes on the connector, the duel, the lobby screens
 * and the request flags. Receive copies a read into the shared buffer, then either continues a
 * reply still being joined or has processCommand dispatch by code. A duel reader takes its fields
 * into locals, checks them, applies them and then calls CheckAddCommand, which notes a follow-up
 * reply for processCommand's loop. The routines towards the end wait across frames for the board
 * or a screen before they finish a game or start a further one.
 */
#include "net/CommandProcessor.h"

#include "duel/DuelComponent.h"
#include "engine/core/Component.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/Utils.h"
#include "level/KobkobLevel.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LevelProcessor.h"
#include "net/NetworkDuel.h"
#include "net/PriceProcessor.h"
#include "net/RequestObject.h"
#include "net/WireChecks.h"
#include "net/WireReader.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "screens/states/States.h"

#include <algorithm>
#include <memory>

namespace bd {

namespace {

using Info = CommandProcessor::CodeInfo;
using wire::IsNetLevel;
using wire::IsPrintableAscii;
using wire::IsSocialType;

// The reply table by code: name, chain, fragments.
const Info* TableEntry(uint8_t code) {
    // CheckAddCommand tests the chain flag of the code it finds behind a body. A row with false
    // there is therefore ignored as a follow-up and takes effect only as the first reply of a
    // read.
    static const Info kSuccess{"SUCCESS_CODE", false, false}, kListGames{"LIST_GAMES_CODE", false, false},
        kAddGame{"ADD_GAME_CODE", true, false}, kStarted{"GAME_STARTED_CODE", true, false},
        kStepEnemy{"STEP_ENEMY_CODE", true, false}, kRocketMove{"ROCKET_MOVE_CODE", true, false},
        kLoos{"LOOS_GAME_CODE", false, false}, kWin{"WIN_GAME_CODE", false, false},
        kBallInfo{"SEND_BALL_INFO_CODE", true, false}, kSplineLen{"SEND_SPLINE_LEN_CODE", true, false},
        kCreateUser{"CREATE_USER_CODE", false, false}, kPauseStart{"PAUSE_START_CODE", true, false},
        kPauseStop{"PAUSE_STOP_CODE", true, false}, kMessage{"SEND_MESSAGE_CODE", true, false},
        kJoin{"GAME_JOIN_CODE", true, false}, kGetId{"GET_ID_CODE", false, false},
        kUserInfo{"GET_USER_INFO_CODE", false, true}, kUserList{"USER_LIST_CODE", false, false},
        kPlayStarted{"PLAY_GAME_STARTED_CODE", true, false}, kPlayJoin{"PLAY_GAME_JOIN_CODE", true, false},
        kEndGame{"END_GAME_CODE", true, false}, kLetters{"GET_LETTERS_CODE", false, false},
        kRecords{"GET_LEVEL_RECORDS_CODE", false, false},
        kParamVersions{"GET_LEVEL_PARAMS_VERSIONS_CODE", false, false},
        kLevelParams{"GET_LEVEL_PARAMS_CODE", false, true}, kGameParams{"GET_GAME_PARAMS_CODE", false, true},
        kCheckProgress{"CHECK_PROGRESS_CODE", false, false}, kPrices{"GET_PRICES_CODE", false, false},
        kNetList{"USER_NET_LIST_CODE", false, false}, kStepEnd{"STEP_ENEMY_END_CODE", true, false},
        kGetMessage{"GET_MESSAGE_CODE", false, false}, kExpired{"EXPIRED_GAME", false, false},
        kPricesExt{"GET_PRICES_EXT_CODE", false, true}, kBotGame{"CREATE_BOT_GAME_CODE", true, false},
        kParams{"GET_PARAMS_CODE", false, false}, kEndTurn{"END_TURN_CODE", true, false},
        kSendRocket{"SEND_ROCKET_CODE", true, false},
        kRocketVersions{"GET_ROCKET_LEVEL_VERSIONS_CODE", false, false},
        kRocketLevel{"GET_ROCKET_LEVEL_CODE", false, true}, kLevelImage{"LOAD_LEVEL_IMAGE_CODE", false, true},
        kLevelAndLife{"CHANGE_LEVEL_AND_LIFE_CODE", false, false}, kBothDied{"BOTH_DIED_CODE", false, false},
        kStopServer{"STOP_SERVER_CODE", false, false}, kGetGame{"GET_GAME_CODE", false, false},
        kIncorrectVersion{"INCORRECT_VERSION", false, false}, kPing{"SERVER_PING_CODE", false, false};
    // The position in this array is the reply code, so the order must match the code constants and
    // a gap needs its nullptr: codes 0 and 5 have no row. Leaving one out would shift every later
    // code to the wrong name and chain flag.
    static const Info* const kTable[] = {
        nullptr,         &kSuccess,     &kListGames,    &kAddGame,       &kStarted,
        nullptr,         &kStepEnemy,   &kRocketMove,   &kLoos,          &kWin,
        &kBallInfo,      &kSplineLen,   &kCreateUser,   &kPauseStart,    &kPauseStop,
        &kMessage,       &kJoin,        &kGetId,        &kUserInfo,      &kUserList,
        &kPlayStarted,   &kPlayJoin,    &kEndGame,      &kLetters,       &kRecords,
        &kParamVersions, &kLevelParams, &kGameParams,   &kCheckProgress, &kPrices,
        &kNetList,       &kStepEnd,     &kGetMessage,   &kExpired,       &kPricesExt,
        &kBotGame,       &kParams,      &kEndTurn,      &kSendRocket,    &kRocketVersions,
        &kRocketLevel,   &kLevelImage,  &kLevelAndLife, &kBothDied,      &kStopServer,
        &kGetGame};
    // The array covers codes 0 to 45. The two codes far above it, 55 and 66, are matched one by
    // one below, so that the array need not be padded up to them.
    if (code < std::size(kTable)) return kTable[code];
    if (code == CommandProcessor::INCORRECT_VERSION) return &kIncorrectVersion;
    if (code == CommandProcessor::SERVER_PING_CODE) return &kPing;
    return nullptr;
}

// The range check to make before a wire byte goes to BallColor. The readers drop the whole reply
// when a single type fails it.
bool IsBallType(uint8_t type) {
    return type < kBallColorCount;
}

// The opponent as a start or join reply describes it.
struct Identity {
    // -1 stands for no avatar id; on the wire that is the byte 255.
    int32_t avatarId = -1;
    uint8_t socialType = 0;
    std::string photoUrl;
    std::string socialId;
    std::string name;
    int32_t score = 0;
    int32_t rating = 0;
    uint8_t lives = 0;
};

// Reads the fields in wire order, so the lines can't be rearranged. The caller checks r.ok() once
// afterwards, and that covers a short read as well as a bad social type.
Identity ReadIdentity(WireReader& r) {
    Identity id;
    const uint8_t avatar = r.Byte();
    id.avatarId = avatar == 255 ? -1 : avatar;
    id.socialType = r.Byte();
    id.photoUrl = r.ShortText();
    id.socialId = r.ShortText();
    id.name = r.ShortText();
    id.score = r.Int32();
    id.rating = r.Int32();
    id.lives = r.Byte();
    // Marking the reader as failed lets a bad social type take the same way out as a truncated
    // body, before the value is cast to SOCIAL_TYPE in ApplyIdentity.
    if (r.ok() && !IsSocialType(id.socialType)) r.Fail();
    return id;
}

// Expects an identity whose reader has been checked, since it writes straight to the connector. An
// empty photo URL leaves the stored one in place, while the other fields are overwritten.
void ApplyIdentity(const Identity& id) {
    Connector* c = Connector::instance();
    c->enemyAvatarId = id.avatarId;
    c->enemySocialType = static_cast<SOCIAL_TYPE>(id.socialType);
    if (!id.photoUrl.empty()) c->enemyPhotoUrl = id.photoUrl;
    c->enemySocialId = id.socialId;
    // The constructor takes the rating before the score, the reverse of their order on the wire.
    // Both are integers, so the compiler would not notice a swap.
    c->enemyInfo = std::make_shared<EnemyInfo>(id.name, id.rating, id.score);
    c->enemyInfo->lifeCount = id.lives;
    // Drops the picture held for the previous opponent, so that it isn't shown for the new one.
    FBHelper::instance()->enemyAvatar.reset();
}

// Adds behind the balls already queued and keeps the wire order. The types must have passed
// AllBallTypes first.
void AppendBalls(std::deque<BALL_TYPE>& queue, std::span<const uint8_t> types) {
    for (uint8_t t : types)
        queue.push_back(BallColor(t));
}

// True for an empty list, so a road or a queue without balls is valid.
bool AllBallTypes(std::span<const uint8_t> types) {
    return std::all_of(types.begin(), types.end(), IsBallType);
}

} // namespace

// --- Records

std::string CommandProcessor::GameHolder::ToString() const {
    return "GameHolder[key=" + std::to_string(key) + ";level=" + std::to_string(level) + ";name=" + name +
           "]";
}

const CommandProcessor::CodeInfo* CommandProcessor::FindCode(uint8_t code) {
    return TableEntry(code);
}

// --- Receiving

void CommandProcessor::Receive(std::span<const uint8_t> read) {
    // The size check comes before the copy because readBuffer has a fixed size. A refused read
    // leaves the buffer, countBytes and any reply being continued as they were.
    if (read.empty() || read.size() > READ_BUFFER_SIZE) {
        Log::Warning("Net read of " + std::to_string(read.size()) + " bytes refused: a read holds 1 to " +
                     std::to_string(READ_BUFFER_SIZE) + " bytes");
        return;
    }
    Connector* c = Connector::instance();
    if (!c->processor) c->processor = std::make_unique<CommandProcessor>();
    std::copy(read.begin(), read.end(), readBuffer.begin());
    countBytes = static_cast<int>(read.size());
    // A continuation read is not checked for prefix bytes; it goes by readNextFragmentId alone. A
    // stale value there would make the next ordinary reply be taken as fragment data.
    if (readNextFragmentId != 0)
        c->processor->ProcessNextCommand();
    else
        c->processor->processCommand(); // an expiry's answer changes nothing here
}

void CommandProcessor::ResetReceiveState() {
    readBuffer.fill(0);
    countBytes = 0;
    readNextFragmentId = 0;
    userInfoCouter = 0;
    PriceProcessor::buffer.reset();
    // The class-wide state above is reset even before the first read has made a processor. The
    // part below also clears the join buffer and the loss and level flags, which would otherwise
    // carry over into the next game.
    if (CommandProcessor* p = Connector::instance()->processor.get()) {
        p->nextCode_ = -1;
        p->readBufferMem.clear();
        p->lenInfo = 0;
        p->gamerPlace = 0;
        p->loosGame = false;
        p->initLevel = false;
    }
}

WireReader CommandProcessor::Body(int index) {
    // The reader ends at countBytes and not at the end of the array, because a short read leaves
    // bytes of an earlier, longer one behind it. With 40 valid bytes, byte 40 and those after it
    // are out of reach.
    const size_t valid = static_cast<size_t>(std::clamp(countBytes, 0, static_cast<int>(READ_BUFFER_SIZE)));
    return WireReader(std::span<const uint8_t>(readBuffer.data(), valid),
                      static_cast<size_t>(std::max(index, 0)));
}

bool CommandProcessor::processCommand() {
    nextCode_ = -1;
    // The shortest reply is three bytes: two prefixes and a code. Whether the code's body is
    // complete is left to its reader.
    if (countBytes <= COMMAND_INDEX || readBuffer[0] != COMMAND_PREFIX || readBuffer[1] != COMMAND_PREFIX)
        return false;
    bool expired = Dispatch(readBuffer[COMMAND_INDEX], START_BODY_INDEX);
    // Chained replies are dispatched one after the other, not nested.
    while (nextCode_ >= 0) {
        const auto code = static_cast<uint8_t>(nextCode_);
        // Cleared before the dispatch, because the reader sets it again through CheckAddCommand
        // when yet another reply follows. A reader that finds none leaves -1 and the loop ends.
        // Each follow-up body starts at least five bytes further on, so the loop can't run on
        // beyond the read.
        nextCode_ = -1;
        // Dispatch stands on the left of the || so that it runs even when an expiry has already
        // been seen.
        expired = Dispatch(code, nextIndex_) || expired;
    }
    return expired;
}

// Skips the two unread bytes after the body, then expects two prefixes and a code. For a body that
// ended at 7, the prefixes are at 9 and 10, the code at 11 and the next body at 12, so at least 12
// valid bytes are needed. The reply is only noted here; processCommand dispatches it once the
// current reader has returned.
void CommandProcessor::CheckAddCommand(int index, const char* /*from*/) {
    nextCode_ = -1;
    // Both prefix bytes and the code must lie within the read.
    if (index < 0 || countBytes <= index + 4) return;
    const auto i = static_cast<size_t>(index);
    if (readBuffer[i + 2] != COMMAND_PREFIX || readBuffer[i + 3] != COMMAND_PREFIX) return;
    const uint8_t code = readBuffer[i + 4];
    const CodeInfo* info = FindCode(code);
    // An unknown code or one without the chain flag ends the read here, and the bytes behind it
    // are ignored.
    if (!info || !info->chain) return;
    nextCode_ = code;
    nextIndex_ = index + 5;
}

// Picks the reader that continues the reply. A continuation has no header, so the readers start at
// index 0; the extended prices are the exception and start at START_BODY_INDEX. This method clears
// readNextFragmentId only for a code without a reader and otherwise leaves it to the reader.
void CommandProcessor::ProcessNextCommand() {
    RequestObject::refresh = true;
    switch (readNextFragmentId) {
    case GET_USER_INFO_CODE:
        ProcessUserInfo(0);
        break;
    case GET_LEVEL_PARAMS_CODE:
        LevelProcessor::ProcessLevelParam(0);
        break;
    case GET_GAME_PARAMS_CODE:
        LevelProcessor::ProcessGameParam(0);
        break;
    case GET_PRICES_EXT_CODE:
        PriceProcessor::ProcessPricesWithParams(START_BODY_INDEX);
        break;
    case GET_ROCKET_LEVEL_CODE:
        LevelProcessor::ProcessRocketLevel(0);
        break;
    case LOAD_LEVEL_IMAGE_CODE:
        LevelProcessor::ProcessLevelImage(0);
        break;
    default:
        // No reader continues this code: the next read is a reply of its own again.
        readNextFragmentId = 0;
        break;
    }
}

void CommandProcessor::ProcessException(const std::string& /*e*/) {
    Connector::instance()->dlgMessage = "NET_ERROR";
    RequestObject::HideConnect = true;
    Internet::TestConnection();
}

// A code outside the table is named "?". A bad length in an end of turn gives "Reply END_TURN_CODE
// (37) dropped: length out of range".
void CommandProcessor::WarnDropped(uint8_t code, const std::string& why) {
    const CodeInfo* info = FindCode(code);
    Log::Warning(std::string("Reply ") + (info ? info->name : "?") + " (" + std::to_string(code) +
                 ") dropped: " + why);
}

void CommandProcessor::Drop(uint8_t code, const char* why) {
    // After a failed body the place where the next reply would start is not known, so the rest of
    // the read is given up.
    nextCode_ = -1;
    WarnDropped(code, why);
}

// Returns true only by way of ProcessExpiredGame. The win, loss and both-died codes pass no index,
// because ProcessWinGame reads from the fixed start of the body.
bool CommandProcessor::Dispatch(uint8_t code, int index) {
    switch (code) {
    case ADD_GAME_CODE:
        ProcessAddGame(index);
        break;
    case GAME_STARTED_CODE:
        ProcessStartGame(index);
        break;
    case STEP_ENEMY_CODE:
        ProcessStepEnemy(index);
        break;
    case ROCKET_MOVE_CODE:
        ProcessRocket(index);
        break;
    case LOOS_GAME_CODE:
        ProcessWinGame(WIN_TYPE::LOOS);
        break;
    case WIN_GAME_CODE:
        ProcessWinGame(WIN_TYPE::WIN);
        break;
    case SEND_BALL_INFO_CODE:
        ProcessBallInfo(index);
        break;
    case SEND_SPLINE_LEN_CODE:
        ProcessSplineLen(index);
        break;
    case CREATE_USER_CODE:
        ProcessCreateUser(index);
        break;
    case PAUSE_START_CODE:
        ProcessPause(index, true);
        break;
    case PAUSE_STOP_CODE:
        ProcessPause(index, false);
        break;
    case SEND_MESSAGE_CODE:
        ProcessChatMessage(index);
        break;
    case GAME_JOIN_CODE:
        ProcessJoin(index);
        break;
    case GET_ID_CODE:
        ProcessGetId(index);
        break;
    case GET_USER_INFO_CODE:
        ProcessUserInfo(index);
        break;
    case USER_LIST_CODE:
        ProcessUserList(index);
        break;
    case PLAY_GAME_STARTED_CODE:
        ProcessPlayGame(index);
        break;
    case PLAY_GAME_JOIN_CODE:
        ProcessJoinGame(index);
        break;
    case END_GAME_CODE:
        ProcessEndGAme(index);
        break;
    case GET_LETTERS_CODE:
        ProcessGetLetters(index);
        break;
    case GET_LEVEL_RECORDS_CODE:
        ProcessRecords(index);
        break;
    case GET_LEVEL_PARAMS_VERSIONS_CODE:
        LevelProcessor::ProcessLevelParamsVersions(index);
        break;
    case GET_LEVEL_PARAMS_CODE:
        LevelProcessor::ProcessLevelParam(index);
        break;
    case GET_GAME_PARAMS_CODE:
        LevelProcessor::ProcessGameParam(index);
        break;
    case CHECK_PROGRESS_CODE:
        ProcessCheckProgress(index);
        break;
    case USER_NET_LIST_CODE:
        ProcessUserNetList(index);
        break;
    case STEP_ENEMY_END_CODE:
        ProcessStepEndEnemy(index);
        break;
    case GET_MESSAGE_CODE:
        ProcessGetMessage(index);
        break;
    case EXPIRED_GAME:
        return ProcessExpiredGame();
    case GET_PRICES_EXT_CODE:
        PriceProcessor::ProcessPricesWithParams(index);
        break;
    case CREATE_BOT_GAME_CODE:
        ProcessBotGame(index);
        break;
    case GET_PARAMS_CODE:
        PriceProcessor::ProcessParameters(index);
        break;
    case END_TURN_CODE:
        ProcessEndTurn(index);
        break;
    case SEND_ROCKET_CODE:
        ProcessSendRocket(index);
        break;
    case GET_ROCKET_LEVEL_VERSIONS_CODE:
        LevelProcessor::ProcessRocketLevelVersions(index);
        break;
    case GET_ROCKET_LEVEL_CODE:
        LevelProcessor::ProcessRocketLevel(index);
        break;
    case LOAD_LEVEL_IMAGE_CODE:
        LevelProcessor::ProcessLevelImage(index);
        break;
    case CHANGE_LEVEL_AND_LIFE_CODE:
        ProcessChangelevelAndLife(index);
        break;
    case BOTH_DIED_CODE:
        ProcessWinGame(WIN_TYPE::BOTH_DIED);
        break;
    case STOP_SERVER_CODE:
        ProcessStopServer();
        break;
    case INCORRECT_VERSION:
        ProcessIncorrectVersion(index);
        break;
    case SERVER_PING_CODE:
        Connector::instance()->SendServerPingResponse();
        break;
    default:
        // SUCCESS_CODE, LIST_GAMES_CODE, GET_PRICES_CODE, GET_GAME_CODE and codes outside the table:
        // nothing.
        break;
    }
    return false;
}

// --- Network-duel readers

void CommandProcessor::ProcessAddGame(int index) {
    WireReader r = Body(index);
    const int32_t id = r.Int32();
    // The pattern of the duel readers with a body: read everything into locals, check once, and
    // only then write. A dropped reply thus leaves no half-applied state. The chain check comes
    // last, since it needs the position where the body ended.
    if (!r.ok()) return Drop(ADD_GAME_CODE, "runs past the read");
    Connector::instance()->gameId = id;
    RequestObject::HideConnect = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessAddGame");
}

void CommandProcessor::ProcessStartGame(int index) {
    WireReader r = Body(index);
    const bool first = r.Byte() != 0;
    const int32_t level = r.Int32();
    const Identity id = ReadIdentity(r);
    if (!r.ok()) return Drop(GAME_STARTED_CODE, "runs past the read or a value is out of range");
    if (!IsNetLevel(level)) return Drop(GAME_STARTED_CODE, "no such multiplayer level");
    Connector* c = Connector::instance();
    // Clears the loss of the previous game. If it stayed set, ProcessExpiredGame and
    // EndOfGameDecision would treat the new game as already lost.
    loosGame = false;
    c->rocketMoveEnabled = true;
    States::net_create_game.botTimer = 0;
    c->firstStep = first;
    c->levelNum = level;
    ApplyIdentity(id);
    States::net_main.loadEnemyAvatar = true;
    c->gameStarted = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessStartGame");
}

void CommandProcessor::ProcessJoin(int index) {
    WireReader r = Body(index);
    const Identity id = ReadIdentity(r);
    if (!r.ok()) return Drop(GAME_JOIN_CODE, "runs past the read or a value is out of range");
    loosGame = false;
    Connector::instance()->rocketMoveEnabled = true;
    States::net_create_game.botTimer = 0;
    ApplyIdentity(id);
    // Asks for the picture only when there is no avatar id and a social id to go by.
    // ProcessStartGame asks for it in every case.
    if (id.avatarId < 0 && !id.socialId.empty()) States::net_main.loadEnemyAvatar = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessJoin");
}

void CommandProcessor::ProcessBotGame(int index) {
    WireReader r = Body(index);
    const uint8_t found = r.Byte();
    Identity id;
    // The opponent's fields follow only when the first byte is 1. With another value the body is
    // that one byte, and the reply merely hides the connection indicator and lets the chain go on.
    if (found == 1) {
        id.socialType = r.Byte();
        id.socialId = r.ShortText();
        id.name = r.ShortText();
        id.score = r.Int32();
        id.rating = r.Int32();
    }
    if (!r.ok()) return Drop(CREATE_BOT_GAME_CODE, "runs past the read");
    if (!IsSocialType(id.socialType)) return Drop(CREATE_BOT_GAME_CODE, "social type out of range");
    if (found == 1) {
        Connector* c = Connector::instance();
        c->enemySocialType = static_cast<SOCIAL_TYPE>(id.socialType);
        c->enemySocialId = id.socialId;
        c->enemyAvatarId = -1;
        c->botGame = true;
        States::net_main.loadEnemyAvatar = true;
        // This constructor takes the social id first and, as in ApplyIdentity, the rating before
        // the score.
        c->enemyInfo = std::make_shared<EnemyInfo>(id.socialId, id.name, id.rating, id.score);
        State_NetCreateGame::startBotGame = true;
    }
    RequestObject::HideConnect = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessBotGame");
}

void CommandProcessor::ProcessStepEnemy(int index) {
    WireReader r = Body(index);
    NetworkDuel::BallInfo shot;
    shot.trainId = r.Byte();
    shot.typeIndex = r.Byte();
    shot.ballIndex = r.Int32();
    if (!r.ok()) return Drop(STEP_ENEMY_CODE, "runs past the read");
    if (!IsBallType(shot.typeIndex)) return Drop(STEP_ENEMY_CODE, "ball type out of range");
    // Shots queue up here in order of arrival. The end of a won or lost level waits until this
    // queue is empty.
    NetworkDuel::instance()->balls.push_back(shot);
    CheckAddCommand(static_cast<int>(r.position()), "ProcessStepEnemy");
}

void CommandProcessor::ProcessStepEndEnemy(int index) {
    WireReader r = Body(index);
    // The body is 40 bytes: four that are skipped, then nine integers with the opponent's four
    // values before the player's. A change in the order of the reads would swap the two sides
    // without any failure.
    r.Skip(4);
    NetworkDuel::GamersInfo info;
    info.enemyLife = r.Int32();
    info.enemyPowerup = r.Int32();
    info.enemyReflect = r.Int32();
    info.enemyShield = r.Int32();
    info.playerLife = r.Int32();
    info.playerPowerup = r.Int32();
    info.playerReflect = r.Int32();
    info.playerShield = r.Int32();
    info.shootCounter = r.Int32();
    if (!r.ok()) return Drop(STEP_ENEMY_END_CODE, "runs past the read");
    Connector::instance()->ballProcessed = true;
    NetworkDuel::instance()->gamersInfo.push_back(info);
    CheckAddCommand(static_cast<int>(r.position()), "ProcessStepEndEnemy");
}

void CommandProcessor::ProcessEndTurn(int index) {
    WireReader r = Body(index);
    const int32_t length = r.Int32();
    // A length of -1 cast to size_t would become a huge count, so the range is checked before the
    // bytes are taken. When the length itself could not be read, this check is passed over and the
    // one below reports the short read.
    if (r.ok() && (length < 0 || length > NetCaps::MAX_BLOB_BYTES))
        return Drop(END_TURN_CODE, "length out of range");
    const std::span<const uint8_t> snapshot = r.Bytes(static_cast<size_t>(std::max(length, 0)));
    if (!r.ok()) return Drop(END_TURN_CODE, "runs past the read");
    // Replaces the previous snapshot, so only the latest turn is kept, while shots and step
    // results are queued.
    NetworkDuel::instance()->trainsInfo.assign(snapshot.begin(), snapshot.end());
    RequestObject::endTurn = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessEndTurn");
}

void CommandProcessor::ProcessSendRocket(int index) {
    WireReader r = Body(index);
    const std::string name = r.ShortText();
    if (!r.ok()) return Drop(SEND_ROCKET_CODE, "runs past the read");
    if (!IsPrintableAscii(name)) return Drop(SEND_ROCKET_CODE, "launcher name is not printable ASCII");
    Connector::instance()->enemyRocket = name;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessSendRocket");
}

void CommandProcessor::ProcessRocket(int index) {
    WireReader r = Body(index);
    const float position = r.Thousandths();
    const uint8_t type = r.Byte();
    if (!r.ok()) return Drop(ROCKET_MOVE_CODE, "runs past the read");
    if (!IsBallType(type)) return Drop(ROCKET_MOVE_CODE, "ball type out of range");
    // A move that arrives while the board is still collapsing is dropped.
    if (NetworkDuel::instance()->collapseEnd) {
        Connector* c = Connector::instance();
        c->rocketPosX = position;
        c->firstBall = BallColor(type);
    }
    CheckAddCommand(static_cast<int>(r.position()), "ProcessRocket");
}

void CommandProcessor::ProcessBallInfo(int index) {
    WireReader r = Body(index);
    r.Skip(4);
    const uint8_t roads = r.Byte();
    std::vector<std::span<const uint8_t>> roadBalls;
    // Each road is a count byte followed by that many ball types: 3, a, b, c, 0 gives one road of
    // three balls and one empty road. The loop stops at the first failed read. The spans point
    // into readBuffer and hold only until the next read is copied in.
    for (int i = 0; i < roads && r.ok(); ++i)
        roadBalls.push_back(r.Bytes(r.Byte()));
    const std::span<const uint8_t> player = r.Bytes(r.Byte());
    const std::span<const uint8_t> enemy = r.Bytes(r.Byte());
    if (!r.ok()) return Drop(SEND_BALL_INFO_CODE, "runs past the read");
    // All lists are checked before the first ball is queued, so one bad type in the last road
    // can't leave the earlier roads already extended.
    const bool valid = AllBallTypes(player) && AllBallTypes(enemy) &&
                       std::all_of(roadBalls.begin(), roadBalls.end(), AllBallTypes);
    if (!valid) return Drop(SEND_BALL_INFO_CODE, "ball type out of range");
    Connector* c = Connector::instance();
    for (size_t i = 0; i < roadBalls.size(); ++i) {
        // Adds trains until road i has one. Trains that exist keep their balls, and the new ones
        // go behind them.
        while (c->trainList.size() < i + 1)
            c->trainList.emplace_back();
        AppendBalls(c->trainList[i], roadBalls[i]);
        Log::Info("ProcessBallInfo ballCount=" + std::to_string(roadBalls[i].size()));
    }
    AppendBalls(c->rocketPlayerQueue, player);
    AppendBalls(c->rocketEnemyQueue, enemy);
    // The creator goes on with its setup at the first ball supply; initLevel keeps later supplies
    // from setting the flag again. The other side goes on when the spline length arrives, in
    // ProcessSplineLen.
    if (c->gameCreator && !initLevel) {
        initLevel = true;
        c->continueInit = true;
    }
    CheckAddCommand(static_cast<int>(r.position()), "ProcessBallInfo");
}

void CommandProcessor::ProcessSplineLen(int index) {
    WireReader r = Body(index);
    const float length = r.Thousandths();
    if (!r.ok()) return Drop(SEND_SPLINE_LEN_CODE, "runs past the read");
    Connector* c = Connector::instance();
    c->enemySplineLen = length;
    // The counterpart of the creator's branch in ProcessBallInfo: the side that did not create the
    // game waits for this length instead of for balls.
    if (!c->gameCreator) c->continueInit = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessSplineLen");
}

void CommandProcessor::ProcessChatMessage(int index) {
    WireReader r = Body(index);
    const uint8_t message = r.Byte();
    if (!r.ok()) return Drop(SEND_MESSAGE_CODE, "runs past the read");
    NetworkDuel::instance()->chatEnemyMessageIndex = message;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessChatMessage");
}

void CommandProcessor::ProcessPause(int index, bool start) {
    Connector* c = Connector::instance();
    if (start) {
        c->closePauseDlg = false;
        c->dlgMessage = "NET_PAUSE";
    } else {
        c->closePauseDlg = true;
    }
    RequestObject::HideConnect = true;
    // A pause reply has no body, so the search for a follow-up starts at the body index itself.
    CheckAddCommand(index, "ProcessPause");
}

void CommandProcessor::ProcessPlayGame(int index) {
    WireReader r = Body(index);
    const uint8_t lives = r.Byte();
    if (!r.ok()) return Drop(PLAY_GAME_STARTED_CODE, "runs past the read");
    Connector* c = Connector::instance();
    if (c->enemyInfo) c->enemyInfo->lifeCount = lives;
    // Against a bot only the lives are taken over. Between two players the reply also means that
    // the opponent is ready, so the old game is released before the next one is asked for.
    if (!c->botGame) {
        States::net_create_game.enemyReadyToSecondGame = true;
        c->ShortRelease();
        RequestObject::startSecondGame = true;
    }
    RequestObject::HideConnect = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessPlayGame");
}

void CommandProcessor::ProcessJoinGame(int index) {
    WireReader r = Body(index);
    const int32_t level = r.Int32();
    const uint8_t lives = r.Byte();
    if (!r.ok()) return Drop(PLAY_GAME_JOIN_CODE, "runs past the read");
    if (!IsNetLevel(level)) return Drop(PLAY_GAME_JOIN_CODE, "no such multiplayer level");
    Connector* c = Connector::instance();
    c->levelNum = level;
    if (c->enemyInfo) c->enemyInfo->lifeCount = lives;
    c->ShortRelease();
    // For a bot game the opponent's ready flag is not set here; StartSecondBotGame sets it after
    // its delay.
    if (c->botGame) {
        RequestObject::startSecondBotGame = true;
    } else {
        States::net_create_game.enemyReadyToSecondGame = true;
        RequestObject::startSecondGame = true;
    }
    RequestObject::HideConnect = true;
    CheckAddCommand(static_cast<int>(r.position()), "ProcessJoinGame");
}

void CommandProcessor::ProcessWinGame(WIN_TYPE winType) {
    const uint8_t code = winType == WIN_TYPE::WIN    ? WIN_GAME_CODE
                         : winType == WIN_TYPE::LOOS ? LOOS_GAME_CODE
                                                     : BOTH_DIED_CODE;
    // The fixed index is right because the codes 8, 9 and 43 have no chain flag and so come only
    // as the first reply of a read.
    WireReader r = Body(START_BODY_INDEX);
    const int32_t score = r.Int32();
    const int32_t enemy = r.Int32();
    if (!r.ok()) return Drop(code, "runs past the read");
    const Profile* p = Profile::current.get();
    State_NetCreateGame& lobby = States::net_create_game;
    // The player's score is not shown below the one in the profile: a reply of 120 with a stored
    // 150 gives 150. Without a profile the reply's value stands.
    lobby.gamerScore = static_cast<float>(std::max(score, p ? p->netScore : score));
    lobby.enemyScore = static_cast<float>(enemy);
    lobby.winType = static_cast<int>(winType);
    // A draw in which both died counts as lost here, which changes how a later expiry or end of
    // game is handled.
    if (winType != WIN_TYPE::WIN) loosGame = true;
    RequestObject::processWinGame = true;
}

void CommandProcessor::ProcessEndGAme(int index) {
    WireReader r = Body(index);
    const uint8_t kind = r.Byte();
    int32_t gamer = 0, enemy = 0;
    // Only kind 2 carries the two scores, so the body is nine bytes for it and one byte otherwise.
    // Reading them in every case would move the position from which the chain check starts.
    if (kind == 2) {
        gamer = r.Int32();
        enemy = r.Int32();
    }
    if (!r.ok()) return Drop(END_GAME_CODE, "runs past the read");
    if (kind == 2) {
        State_NetCreateGame& lobby = States::net_create_game;
        lobby.gamerScore = static_cast<float>(gamer);
        lobby.enemyScore = static_cast<float>(enemy);
        Log::Info("ProcessEndGame enemyScore=" + std::to_string(enemy) +
                  ";gamerScore=" + std::to_string(gamer));
        // Kind 2 counts as a win for this side: the opponent has left. Other kinds leave scores
        // and result alone and go through EndOfGameDecision.
        lobby.winType = static_cast<int>(WIN_TYPE::WIN);
        States::net_message.enemyWent = true;
        Connector::instance()->dlgMessage = "NET_GAMER_EXIT";
    } else {
        EndOfGameDecision();
    }
    CheckAddCommand(static_cast<int>(r.position()), "ProcessEndGAme");
}

// The order of the tests matters. The lobby comes first, so that the second call, made by
// WaitCreateGameState once the lobby is current, leads to the main menu even though loosGame is
// still set. On the levels screen a game that was not lost ends without a message.
void CommandProcessor::EndOfGameDecision() {
    if (States::net_create_game.is_current())
        States::net_create_game.gotoMainMenu = true;
    else if (loosGame)
        RequestObject::waitCreateGameState = true;
    else if (!States::net_levels.is_current())
        Connector::instance()->dlgMessage = "NET_GAMER_EXIT";
    RequestObject::HideConnect = true;
}

// After a loss the expiry is reported through the connector's error field, its expiredGame flag
// stays as it is, and the result is false. Otherwise that flag is set and true returned even when
// gameId is not positive; only the message and the screen flags need a running game.
bool CommandProcessor::ProcessExpiredGame() {
    Connector* c = Connector::instance();
    if (loosGame) {
        if (c->gameId > 0) {
            c->error = "NET_GAMER_EXIT";
            States::net_message.expiredGame = true;
        }
        return false;
    }
    if (c->gameId > 0) {
        if (States::net_create_game.is_current()) RequestObject::checkRate = true;
        c->dlgMessage = "NET_PAUSE";
        States::net_message.expiredGame = true;
    }
    c->expiredGame = true;
    return true;
}

void CommandProcessor::ProcessStopServer() {
    Connector::instance()->dlgMessage = "NET_ERROR";
}

// --- Steps on the main thread

void CommandProcessor::ProcessWinGameMainThread(Component& owner) {
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->SetShootCounter(0);
    NetworkDuel* net = NetworkDuel::instance();
    net->gamersInfo.clear();
    States::net_create_game.updateScoreStart = true;
    // Away from the play screen there is no level to end; the counters and the lobby's score
    // update above apply all the same.
    if (!States::play_level.is_current()) return;
    // With balls still collapsing or shots still queued, the end is put off to a routine on owner,
    // so that the level does not close in the middle of a move.
    if (!net->collapseEnd || !net->balls.empty()) {
        owner.StartRoutine(WaitCollapseEnd());
        return;
    }
    // levelWasEnding keeps a level that is already on its way out from being ended a second time.
    if (BaseLevel* level = BaseLevel::instance.get(); level && !level->levelWasEnding)
        level->MultiplayerLevelEnd();
}

Routine CommandProcessor::WaitCollapseEnd() {
    const NetworkDuel* net = NetworkDuel::instance();
    // Both conditions are tested again each frame, because a queued shot can start a new collapse
    // after the board had come to rest.
    while (!net->collapseEnd || !net->balls.empty())
        co_await NextFrame{};
    co_await NextFrame{};
    // The player may have left the level during the wait, so the screen is checked again before
    // the level is ended.
    if (States::play_level.is_current())
        if (KobkobLevel* level = KobkobLevel::instance.get()) level->MultiplayerLevelEnd();
}

Routine CommandProcessor::WaitCreateGameState() {
    while (!States::net_create_game.is_current())
        co_await NextFrame{};
    Connector* c = Connector::instance();
    // The game may have been closed or the processor replaced while waiting, so both are looked up
    // after the loop and not before it. Bot games are left out.
    if (c->gameId > 0 && !c->botGame && c->processor) c->processor->EndOfGameDecision();
}

Routine CommandProcessor::StartSecondGame() {
    const State_NetCreateGame& lobby = States::net_create_game;
    // Going back to either menu also ends the wait, so that the routine doesn't run on after the
    // player has declined. In that case nothing is started.
    while (!lobby.readyPlayToSecondGame && !States::net_main.is_current() && !States::main_menu.is_current())
        co_await NextFrame{};
    if (lobby.readyPlayToSecondGame) {
        Connector* c = Connector::instance();
        c->gameStarted = true;
        c->rocketMoveEnabled = true;
    }
}

Routine CommandProcessor::StartSecondBotGame() {
    // The upper bound is excluded, so the wait is 1, 2 or 3 seconds.
    co_await WaitForRealSeconds{static_cast<float>(Random::Range(1, 4))};
    State_NetCreateGame& lobby = States::net_create_game;
    lobby.enemyReadyToSecondGame = true;
    lobby.updateEnemy = true;
    State_NetCreateGame::startBotGame = true;
}

bool CommandProcessor::InitPath() {
    const Files data = Files::Data();
    bool ok = true;
    // "ExtLevels" comes before the folder inside it.
    for (const char* folder : {"ExtLevels", "ExtLevels/NetImages", "GameDesign"})
        ok = data.MakeFolder(folder) && ok;
    return ok;
}

void CommandProcessor::StartRestoreBonuses() {
    Connector* c = Connector::instance();
    // An id of 0 or below means that no user awaits confirmation.
    if (c->tmpUserId <= 0) return;
    c->SaveBonuses(c->tmpUserId);
    // Without a request object the corrected bonuses are still sent, but the profile is not asked
    // for again.
    if (RequestObject::instance) RequestObject::instance->StartRoutine(GetUserInfoReCall(c->tmpUserId));
}

// The id is passed by value because the routine goes on after its caller has returned. The
// connector is looked up after the wait.
Routine CommandProcessor::GetUserInfoReCall(int64_t userId) {
    co_await WaitForSeconds{2};
    Connector::instance()->GetUserInfo(userId);
}

} // namespace bd
