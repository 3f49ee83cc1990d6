// The account, friends, letters and records replies of the game server.
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Letter.h"
#include "net/LevelInfo.h"
#include "net/RequestObject.h"
#include "net/WireChecks.h"
#include "net/WireReader.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace bd {

namespace {

using Users = std::vector<std::shared_ptr<EnemyInfo>>;

// In the level byte of a change-level-and-life reply this value means that the level stays as it
// is and only the life count is news.
constexpr uint8_t kUnchangedLevel = 255;
// Bytes before the first field of a profile reply: the prefixes, the code and the total.
constexpr size_t kUserInfoHeader = 7;
// One level record of a profile reply.
constexpr size_t kLevelRecordBytes = 13;

void AskProfileSave() {
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

bool AllSocialIdsAscii(const Users& users) {
    return std::all_of(users.begin(), users.end(),
                       [](const auto& u) { return wire::IsPrintableAscii(u->socialId); });
}

// A player of a user list; a network list also carries the user id and the social type.
std::shared_ptr<EnemyInfo> ReadPlayer(WireReader& r, bool net) {
    // The fields are read into locals one by one because the wire order (name, social id, score,
    // rating) differs from the constructor's, and C++ does not fix the order in which function
    // arguments are evaluated.
    std::string name = r.ShortText();
    std::string socialId = r.ShortText();
    const int32_t score = r.Int32();
    const int32_t rating = r.Int32();
    const int32_t level = r.Int32();
    const int32_t allStars = r.Int32();
    auto player =
        std::make_shared<EnemyInfo>(std::move(socialId), std::move(name), rating, score, level, 0, allStars);
    if (net) {
        player->userId = r.Int64();
        const uint8_t social = r.Byte();
        // A social type out of range marks the reader as failed, so the caller's check after its
        // loop refuses the whole list.
        if (r.ok() && !wire::IsSocialType(social)) r.Fail();
        player->socialType = static_cast<SOCIAL_TYPE>(social);
    }
    return player;
}

} // namespace

// Clamps in place and reports whether any count moved: a count of -3 becomes 0 and gives true.
bool CommandProcessor::CheckInvalidBonuses(UserInfo& userInfo) {
    if (!userInfo.bonuses) return false;
    bool changed = false;
    for (int32_t& count : *userInfo.bonuses) {
        const int32_t fixed = std::clamp(count, 0, MAX_BONUS_COUNT);
        changed = changed || fixed != count;
        count = fixed;
    }
    return changed;
}

void CommandProcessor::ProcessCreateUser(int index) {
    WireReader r = Body(index);
    const int64_t userId = r.Int64();
    if (!r.ok()) return Drop(CREATE_USER_CODE, "runs past the read");
    // Refused before anything is stored, so a zero or negative id never replaces the ones held by
    // the connector and the profile.
    if (userId <= 0) return Drop(CREATE_USER_CODE, "no user id");
    Connector* c = Connector::instance();
    c->userId = userId;
    if (Profile* p = Profile::current.get()) {
        p->userId = userId;
        // A profile that already has progress is flagged for saving now that it has an id; one at
        // level 0 with no level steps is not.
        if (p->cur_level > 0 || !p->levelSteps.empty()) RequestObject::saveUserInfo = true;
    }
    // The new user's device and split group.
    c->SendDeviceType();
    c->SendSplitInfo();
}

void CommandProcessor::ProcessGetId(int index) {
    WireReader r = Body(index);
    const int64_t userId = r.Int64();
    if (!r.ok()) return Drop(GET_ID_CODE, "runs past the read");
    FBAlgoritm::GetIdCallback(userId);
    RequestObject::HideConnect = true;
}

// --- The profile reply

void CommandProcessor::ProcessUserInfo(int /*index*/) {
    if (readNextFragmentId != 0 && readNextFragmentId != GET_USER_INFO_CODE) {
        // Another reply is being continued: the profile is asked for again, and the fourth time the
        // other reply is given up.
        if (userInfoCouter <= 3) RequestObject::getUserInfo = true;
        // Counter values 0 to 3 set the request flag; at 3 the pending fragment id is cleared as
        // well, so the next call gets past the test above.
        if (userInfoCouter == 3) readNextFragmentId = 0;
        ++userInfoCouter;
        return;
    }
    // Bounded on both sides, so neither a negative nor an oversized count reaches the span and the
    // copies below.
    const auto held = static_cast<size_t>(std::clamp(countBytes, 0, static_cast<int>(READ_BUFFER_SIZE)));
    const auto append = [this](size_t n) {
        readBufferMem.insert(readBufferMem.end(), readBuffer.begin(),
                             readBuffer.begin() + static_cast<std::ptrdiff_t>(n));
    };
    // First read of a profile. The total counts the whole reply, header included, since it is
    // compared with all the bytes held. For example, a total of 3000 with 1024 bytes held leaves
    // lenInfo at 1976 and waits; a second read of 1024 leaves 952, and a third with at least 952
    // completes the reply.
    if (readNextFragmentId == 0) {
        readBufferMem.clear();
        WireReader r(std::span<const uint8_t>(readBuffer.data(), held), START_BODY_INDEX);
        const int32_t total = r.Int32();
        if (!r.ok()) return FailUserInfo("the total runs past the read", START_BODY_INDEX, held);
        // Must come before the cast to size_t below, where a negative total would turn into a huge
        // length.
        if (total < 0 || total > NetCaps::MAX_PROFILE_BYTES)
            return FailUserInfo("total " + std::to_string(total) + " out of range", START_BODY_INDEX, held);
        if (total == 0) {
            // The server holds no profile for this user.
            if (Profile* p = Profile::current.get()) p->userId = 0;
            AskProfileSave();
            EndUserInfoJoin();
            return;
        }
        const auto whole = static_cast<size_t>(total);
        append(std::min(held, whole));
        if (held < whole) {
            readNextFragmentId = GET_USER_INFO_CODE;
            lenInfo = total - static_cast<int>(held);
            return;
        }
        return ReadJoinedUserInfo(total);
    }
    if (lenInfo <= 0) return FailUserInfo("a continuation without its start", 0, readBufferMem.size());
    const auto due = static_cast<size_t>(lenInfo);
    append(std::min(held, due));
    if (held < due) {
        lenInfo -= static_cast<int>(held);
        return;
    }
    ReadJoinedUserInfo(static_cast<int32_t>(readBufferMem.size()));
}

// Decodes the joined reply in wire order into locals and hands them on only when every read and
// text check has passed. The buffer is moved out and the join state reset first, so each return
// from here, failed or not, leaves the processor ready for a new reply.
void CommandProcessor::ReadJoinedUserInfo(int32_t total) {
    const std::vector<uint8_t> bytes = std::move(readBufferMem);
    EndUserInfoJoin();
    const auto length = std::min(bytes.size(), static_cast<size_t>(std::max(total, 0)));
    WireReader r(std::span<const uint8_t>(bytes.data(), length), kUserInfoHeader);
    UserInfo info;
    std::vector<LevelInfo> levels;
    info.socialId = r.ShortText();
    info.level = r.Int32();
    info.lastPlayedLevel = r.Int32();
    info.failCounter = r.Int32();
    // These four bytes are not used, but they must be stepped over or every later field would be
    // read four bytes early.
    r.Skip(4);
    const int32_t rating = r.Int32();
    const int32_t netScore = r.Int32();
    const int32_t records = r.Int32();
    // Checked before memory is reserved. A record takes 13 bytes (three 4-byte integers and the
    // step byte), so with 130 bytes remaining a count of 10 passes and 11 fails.
    if (r.ok() && (records < 0 || static_cast<size_t>(records) > r.remaining() / kLevelRecordBytes))
        return FailUserInfo("level records beyond the reply: " + std::to_string(records), r.position(),
                            length);
    levels.reserve(static_cast<size_t>(std::max(records, 0)));
    for (int32_t i = 0; i < records && r.ok(); ++i) {
        LevelInfo& level = levels.emplace_back();
        level.level = r.Int32();
        level.score = r.Int32();
        level.money = r.Int32();
        level.step = r.Byte();
    }
    info.money = r.Int32();
    info.crystals = r.Int32();
    // A count of 0 leaves info.bonuses unset, not an empty list, and CheckInvalidBonuses then has
    // nothing to clamp.
    if (const uint8_t count = r.Byte(); count > 0) {
        info.bonuses.emplace();
        for (uint8_t i = 0; i < count && r.ok(); ++i)
            info.bonuses->push_back(r.Int32());
    }
    const std::span<const uint8_t> upgrades = r.Bytes(r.Byte());
    info.upgrate.assign(upgrades.begin(), upgrades.end());
    const std::span<const uint8_t> achievements = r.Bytes(r.Byte());
    info.achives.assign(achievements.begin(), achievements.end());
    info.keyInfo = r.LongText(NetCaps::MAX_PROFILE_BYTES);
    info.allStars = r.Int32();
    info.goldCounter = r.Int32();
    info.rockets = r.ShortText();
    info.resCounter = r.Int32();
    info.addLevelsMask = r.Int32();
    info.extendedLife = r.Flag();
    info.extendedNetLife = r.Flag();
    // One test covers all the reads above, so a reply cut short at any field reaches neither the
    // profile nor the callback.
    if (!r.ok()) return FailUserInfo("runs past the reply or a length is out of range", r.position(), length);
    if (!wire::IsPrintableAscii(info.socialId) || !wire::IsPrintableAscii(info.keyInfo) ||
        !wire::IsPrintableAscii(info.rockets))
        return FailUserInfo("a text is not printable ASCII", r.position(), length);

    if (Profile* p = Profile::current.get()) {
        p->rating = rating;
        p->netScore = netScore;
    }
    RequestObject::HideConnect = true;
    // Clamped counts are sent back, and the synchronisation goes on with them.
    if (CheckInvalidBonuses(info)) RequestObject::startRestoreBonuses = true;
    // Comes last because both objects are moved away; the clamping above needs info still filled.
    FBAlgoritm::UserInfoCallback(std::move(levels), std::move(info));
}

// The common exit for a profile that cannot be used. Ending the join discards the partial bytes,
// so that a later read is not appended to them; index and length serve only the log line.
void CommandProcessor::FailUserInfo(const std::string& why, size_t index, size_t length) {
    Log::Warning("ProcessUserInfo " + why + ";index=" + std::to_string(index) +
                 ";buf.Length=" + std::to_string(length));
    EndUserInfoJoin();
    RequestObject::HideConnect = true;
    Connector::instance()->dlgMessage = "NET_ERROR";
    RequestObject::Logout(false);
}

void CommandProcessor::EndUserInfoJoin() {
    std::vector<uint8_t>().swap(readBufferMem);
    lenInfo = 0;
    readNextFragmentId = 0;
}

// --- Lists

void CommandProcessor::ProcessUserList(int index) {
    WireReader r = Body(index);
    const uint8_t count = r.Byte();
    Users users;
    for (uint8_t i = 0; i < count && r.ok(); ++i)
        users.push_back(ReadPlayer(r, false));
    // Tested after the loop, so a list cut short is never handed over in part.
    if (!r.ok()) return Drop(USER_LIST_CODE, "runs past the read");
    if (!AllSocialIdsAscii(users)) return Drop(USER_LIST_CODE, "a social id is not printable ASCII");
    if (getUsersDelegat) getUsersDelegat(users);
}

void CommandProcessor::ProcessUserNetList(int index) {
    WireReader r = Body(index);
    const uint8_t count = r.Byte();
    Users users;
    for (uint8_t i = 0; i < count && r.ok(); ++i)
        users.push_back(ReadPlayer(r, true));
    const int32_t place = r.Int32();
    if (!r.ok()) return Drop(USER_NET_LIST_CODE, "runs past the read or a social type is out of range");
    if (!AllSocialIdsAscii(users)) return Drop(USER_NET_LIST_CODE, "a social id is not printable ASCII");
    // Stored only once the whole reply has passed its checks, and before the receiver is called,
    // so that the receiver can already read the new place.
    gamerPlace = place;
    if (getUsersDelegat) getUsersDelegat(users);
}

void CommandProcessor::ProcessGetLetters(int index) {
    WireReader r = Body(index);
    const uint8_t count = r.Byte();
    std::vector<Letter> letters;
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        std::string socialId = r.ShortText();
        std::string name = r.ShortText();
        // Kept as sent: a kind the game does not know is stored and never shown.
        const auto type = static_cast<LETTER_TYPE>(r.Byte());
        letters.emplace_back(std::move(socialId), type, std::move(name));
    }
    if (!r.ok()) return Drop(GET_LETTERS_CODE, "runs past the read");
    if (!std::all_of(letters.begin(), letters.end(),
                     [](const Letter& l) { return wire::IsPrintableAscii(l.socialId); }))
        return Drop(GET_LETTERS_CODE, "a social id is not printable ASCII");
    if (getLettersDelegat) getLettersDelegat(letters);
    RequestObject::HideConnect = true;
}

void CommandProcessor::ProcessRecords(int index) {
    WireReader r = Body(index);
    const uint8_t count = r.Byte();
    Users records;
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        auto record = std::make_shared<EnemyInfo>();
        record->socialId = r.ShortText();
        record->score = r.Int32();
        record->step = r.Byte();
        record->name = r.ShortText();
        records.push_back(std::move(record));
    }
    const int32_t place = r.Int32();
    const bool allRecords = r.Flag();
    if (!r.ok()) return Drop(GET_LEVEL_RECORDS_CODE, "runs past the read");
    if (!AllSocialIdsAscii(records))
        return Drop(GET_LEVEL_RECORDS_CODE, "a social id is not printable ASCII");
    // No records are reported as a null pointer, not as an empty list, so the receiver must test
    // for it. Otherwise the pointer leads to a local list that is gone once this method returns.
    if (getRecordsDelegat) getRecordsDelegat(records.empty() ? nullptr : &records, place, allRecords);
    RequestObject::HideConnect = true;
}

// --- Single answers

void CommandProcessor::ProcessCheckProgress(int index) {
    WireReader r = Body(index);
    const bool moreAdvanced = r.Flag();
    if (!r.ok()) return Drop(CHECK_PROGRESS_CODE, "runs past the read");
    FBAlgoritm::CheckProgressCalback(moreAdvanced);
}

void CommandProcessor::ProcessGetMessage(int index) {
    struct Message {
        int32_t version, fromLevel, toLevel;
        bool mainMenu;
        std::string text;
    };
    WireReader r = Body(index);
    const uint8_t count = r.Byte();
    std::vector<Message> messages;
    // The messages are gathered first and sorted into the stacks only after the whole reply has
    // been read, so a reply cut short adds none.
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        Message& m = messages.emplace_back();
        m.version = r.Int32();
        m.fromLevel = r.Int32();
        m.toLevel = r.Int32();
        // Exactly 1 selects the main menu's stack; 0 and any other value select the level
        // screen's.
        m.mainMenu = r.Byte() == 1;
        m.text = r.LongText(NetCaps::MAX_MESSAGE_BYTES);
    }
    if (!r.ok()) return Drop(GET_MESSAGE_CODE, "runs past the read or a text length is out of range");
    for (const Message& m : messages) {
        MessagesStack& stack =
            m.mainMenu ? States::main_menu.serverMessages : States::select_level.serverMessages;
        stack.AddMessage(m.version, m.fromLevel, m.toLevel, m.text);
    }
    RequestObject::HideConnect = true;
    State_MainMenu::startUpdateFromServer = false;
}

void CommandProcessor::ProcessChangelevelAndLife(int index) {
    WireReader r = Body(index);
    const uint8_t level = r.Byte();
    const uint8_t lives = r.Byte();
    if (!r.ok()) return Drop(CHANGE_LEVEL_AND_LIFE_CODE, "runs past the read");
    // Both bytes are settled before any state changes: 255 passes as unchanged, and any other
    // value must be a network level.
    if (level != kUnchangedLevel && !wire::IsNetLevel(level))
        return Drop(CHANGE_LEVEL_AND_LIFE_CODE, "no such multiplayer level");
    Connector* c = Connector::instance();
    State_NetCreateGame& lobby = States::net_create_game;
    // The old count is kept before it is overwritten, whether or not the lobby is showing. For
    // example, 3 lives after 5 give oldLifeCount 5 and lifeCount 3.
    if (c->enemyInfo) {
        lobby.oldLifeCount = c->enemyInfo->lifeCount;
        c->enemyInfo->lifeCount = lives;
    }
    // The level number and the lobby's flags change only while the lobby is the current state. A
    // reply that names a level raises just changeLevel, even if the life count differs too.
    if (!lobby.is_current()) return;
    if (level != kUnchangedLevel) {
        c->levelNum = level;
        lobby.changeLevel = true;
    } else {
        lobby.changeEnemyLife = true;
    }
}

void CommandProcessor::ProcessIncorrectVersion(int /*index*/) {
    Connector::instance()->dlgMessage = "NET_INCORRECT_VERSION";
}

} // namespace bd
