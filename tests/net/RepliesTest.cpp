// The account, list, letters and records replies, the server's prices and parameters, and the merge of
// letters and golden keys, through the receive entry where a reply carries them.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/StarsDB.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Letter.h"
#include "net/PriceProcessor.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/NetReset.h"
#include "tests/support/ReplyBytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

using test::ReplyBytes;
using CP = CommandProcessor;
using Type = CP::LETTER_TYPE;
using Users = std::vector<std::shared_ptr<EnemyInfo>>;

// The bytes of a text, without a length.
ReplyBytes Chars(const std::string& text) {
    // The caller writes the length. Message and parameter texts have an Int32 length in front, so
    // Text(), which puts a single length byte before its characters, does not fit them.
    ReplyBytes r;
    r.bytes.assign(text.begin(), text.end());
    return r;
}

// These flags and message lists sit in static state objects, so they outlive a test and its
// profile. The fixture clears them on both sides of a test. Tests also clear them between two
// steps, so that a flag found set afterwards was raised by the last step alone.
void ClearMapFlags() {
    State_SelectLevel& map = States::select_level;
    map.showLetters = map.showKeyLetter = map.showUnblockLevel = false;
    map.showFriends = map.showFriendsByUser = map.showFriendsByLetter = false;
    map.serverMessages.list.clear();
    States::main_menu.serverMessages.list.clear();
    State_MainMenu::startUpdateFromServer = false;
}

// A fresh profile and network state over a data root of its own, an inactive game manager whose
// level 9 asks 30 stars, and the shop's live tables put back after.
class NetReplies : public ::testing::Test {
protected:
    // The order matters: the data root and empty prefs come before the profile is created, and the
    // network state is reset once that profile is current. The raw pointers p and gm are only
    // borrowed, so a test that replaced Profile::current or destroyed the manager would leave them
    // dangling.
    void SetUp() override {
        data.UseAsDataRoot();
        Prefs::OpenMemory();
        Profile::current = std::make_shared<Profile>();
        p = Profile::current.get();
        test::ResetNetworkGame();
        ClearMapFlags();
        GameObject* go = GameObject::Create("GameManager");
        go->SetActive(false);
        gm = go->AddComponent<GameManager>();
        GameManager::instance = Ref<GameManager>(gm);
        auto stars = std::make_unique<StarsDB>();
        stars->passData = {{9, 30}};
        // Resources takes over the table and hands back a plain pointer. The table therefore lives
        // until TearDown unloads it under the same name.
        gm->starsDB = static_cast<StarsDB*>(Resources::RegisterAsset("Test/NetStars", std::move(stars)));
        ShopDB::Update();
        // The initialisers are matched to the fields of Saved by position, so a field added or
        // moved there has to be added or moved here too. The copy is taken after Update(), when
        // the live tables have settled.
        saved = {ShopDB::intParamsArray, ShopDB::bonusPrices,    ShopDB::golds,    ShopDB::crystals,
                 ShopDB::bundles,        ShopDB::StringParams(), ShopDB::defTables};
        // Three enabled gold products give the price tests a known start: a reply that switches
        // off ids 0 and 2 must leave id 1 on.
        ShopDB::golds = {{0, "", true}, {1, "", true}, {2, "", true}};
    }
    void TearDown() override {
        // Runs before anything is restored. Tests call Update() between delivering a price reply
        // and reading the tables, so tables still waiting from a reply have to land now and not on
        // top of the restored values.
        ShopDB::Update();
        // The string parameters go back through the defaults, the other tables after them.
        ShopDB::defTables.table7 = saved.strings;
        // ApplyDefaults() carries table7 into the live string parameters, but it may refill the
        // other live tables as well. That is why defTables, which was changed just above to get
        // the strings in, and the remaining tables are assigned only after this call.
        ShopDB::ApplyDefaults();
        ShopDB::defTables = saved.defTables;
        ShopDB::intParamsArray = saved.intParams;
        ShopDB::bonusPrices = saved.bonusPrices;
        ShopDB::golds = saved.golds;
        ShopDB::crystals = saved.crystals;
        ShopDB::bundles = saved.bundles;
        ShopDB::needSaveTables = false;
        ShopDB::paramsArrayUpdated = false;
        test::ResetNetworkGame();
        ClearMapFlags();
        // The static reference is dropped before World::Reset() destroys the objects, and the
        // stars table is unloaded after that, since the manager holds a plain pointer to it.
        GameManager::instance = Ref<GameManager>();
        World::Reset();
        Resources::UnloadAsset("Test/NetStars");
        Profile::current.reset();
        Prefs::OpenMemory();
    }
    // One call stands for one network read. A reply longer than a read is delivered by calling
    // this several times with consecutive slices.
    static void Deliver(std::span<const uint8_t> read) { CP::Receive(read); }
    int Warnings() const { return log.Count(LogLevel::Warning); }

    // Copies of the shop's static tables as they were before the test. The field order is the
    // order of the initialiser list in SetUp.
    struct Saved {
        std::vector<int32_t> intParams, bonusPrices;
        std::vector<ShopDB::Gold> golds;
        std::vector<ShopDB::Bundle> crystals, bundles;
        std::vector<std::string> strings;
        DefaultTables defTables;
    };

    test::TempDir data;
    LogCapture log;
    Profile* p = nullptr;
    GameManager* gm = nullptr;
    Connector* con = Connector::instance();
    Saved saved;
};

// --- Profile replies

struct ProfileFields {
    // The defaults describe a valid reply of 131 bytes. A test names only the field it wants to
    // differ, as in ProfileReply({.totalBytes = 3000}).
    std::string socialId = "fb42";
    std::vector<int32_t> bonuses = {3, 0, 7};
    std::string keyInfo = "9:f1;Ann;_";
    // Extra key text to make the reply this many bytes long; 0 for none.
    size_t totalBytes = 0;
};

// A whole profile reply with its total filled in.
std::vector<uint8_t> ProfileReply(const ProfileFields& f) {
    // Writes the fields in wire order. The total counts the whole reply, header and end included,
    // and it is an Int32 of fixed width. A build with total 0 is therefore exactly as long as the
    // final one and can be used to measure it.
    const auto build = [&](const std::string& keys, int32_t total) {
        ReplyBytes r;
        r.Reply(CP::GET_USER_INFO_CODE).Int32(total).Text(f.socialId).Int32(12).Int32(11).Int32(4);
        r.Int32(0).Int32(35).Int32(1800);
        // Two level records of 13 bytes each: level, score and money as Int32, then the step as
        // one byte. The first is level 1, score 900, money 5, step 3.
        r.Int32(2).Int32(1).Int32(900).Int32(5).Byte(3).Int32(2).Int32(700).Int32(0).Byte(2);
        r.Int32(150).Int32(20);
        r.Byte(static_cast<int>(f.bonuses.size()));
        for (int32_t b : f.bonuses)
            r.Int32(b);
        r.Byte(2).Raw({1, 2}).Byte(1).Raw({9});
        // The key text has an Int32 length, not the single byte of Text(), so it can be padded far
        // beyond 255 characters to stretch the reply over two reads.
        r.Int32(static_cast<int32_t>(keys.size()));
        r.bytes.insert(r.bytes.end(), keys.begin(), keys.end());
        r.Int32(17).Int32(6).Text("Bee,").Int32(3).Int32(5).Byte(1).Byte(0).End();
        return r.bytes;
    };
    std::string keys = f.keyInfo;
    const size_t plain = build(keys, 0).size();
    // Padding goes into the key text because one more character there makes the reply exactly one
    // byte longer. For 3000 bytes, 3000 - 131 = 2869 characters are added. A requested size at or
    // below the plain length adds nothing.
    if (f.totalBytes > plain) keys.append(f.totalBytes - plain, 'x');
    std::vector<uint8_t> bytes = build(keys, 0);
    return build(keys, static_cast<int32_t>(bytes.size()));
}

// Returns the half-open range from..to. Only the upper end is limited to the size, so from must
// not lie beyond the end of the bytes.
std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
    return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(to, bytes.size())));
}

TEST_F(NetReplies, AProfileInTwoReadsIsReadOnceAfterTheSecond) {
    const std::vector<uint8_t> reply = ProfileReply({.totalBytes = 3000});
    ASSERT_EQ(reply.size(), 3000u);
    // The first read stops at byte 2048, in the middle of the padded key text. The processor has
    // to remember which reply it is in, through readNextFragmentId, and must publish nothing yet.
    Deliver(Slice(reply, 0, 2048));
    EXPECT_EQ(CP::readNextFragmentId, CP::GET_USER_INFO_CODE);
    EXPECT_FALSE(RequestObject::userInfoCallback || RequestObject::refresh || RequestObject::HideConnect);
    EXPECT_FALSE(FBAlgoritm::userInfo);
    Deliver(Slice(reply, 2048, 3000));
    EXPECT_TRUE(RequestObject::refresh);
    EXPECT_TRUE(RequestObject::userInfoCallback);
    EXPECT_TRUE(RequestObject::HideConnect);
    // All the reassembly state has to be back to empty. A leftover id or buffered byte would make
    // the next, unrelated read look like more of this profile.
    EXPECT_EQ(CP::readNextFragmentId, 0);
    EXPECT_EQ(con->processor->lenInfo, 0);
    EXPECT_TRUE(con->processor->readBufferMem.empty());
    ASSERT_TRUE(FBAlgoritm::userInfo);
    const CP::UserInfo& u = *FBAlgoritm::userInfo;
    EXPECT_EQ(u.socialId, "fb42");
    EXPECT_EQ(u.level, 12);
    EXPECT_EQ(u.lastPlayedLevel, 11);
    EXPECT_EQ(u.failCounter, 4);
    EXPECT_EQ(u.money, 150);
    EXPECT_EQ(u.crystals, 20);
    EXPECT_EQ(u.bonuses, (std::vector<int32_t>{3, 0, 7}));
    EXPECT_EQ(u.upgrate, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(u.achives, (std::vector<uint8_t>{9}));
    // Only the start is compared, since the rest of the key text is the padding added to reach
    // 3000 bytes.
    EXPECT_EQ(u.keyInfo.substr(0, 10), "9:f1;Ann;_");
    EXPECT_EQ(u.allStars, 17);
    EXPECT_EQ(u.goldCounter, 6);
    EXPECT_EQ(u.rockets, "Bee,");
    EXPECT_EQ(u.resCounter, 3);
    EXPECT_EQ(u.addLevelsMask, 5);
    EXPECT_TRUE(u.extendedLife);
    EXPECT_FALSE(u.extendedNetLife);
    ASSERT_EQ(FBAlgoritm::levelInfo.size(), 2u);
    EXPECT_EQ(FBAlgoritm::levelInfo[0].ToString(), "LevelInfo[level=1;score=900;step=3]");
    EXPECT_EQ(FBAlgoritm::levelInfo[1].money, 0);
    EXPECT_EQ(FBAlgoritm::levelInfo[1].step, 2);
    // Rating and net score go straight into the profile, whereas the other values checked above
    // wait in FBAlgoritm::userInfo and levelInfo.
    EXPECT_EQ(p->rating, 35);
    EXPECT_EQ(p->netScore, 1800);
    EXPECT_FALSE(RequestObject::startRestoreBonuses);
    EXPECT_EQ(Warnings(), 0) << log.Problems();
    // The next read is a reply of its own again.
    RequestObject::refresh = false;
    Deliver(ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(4).End());
    EXPECT_EQ(con->gameId, 4);
    EXPECT_FALSE(RequestObject::refresh);
}

TEST_F(NetReplies, AProfileOfTotalZeroResetsTheUserIdAndReadsNothing) {
    p->userId = 55;
    // The text after the zero total must stay unread. A zero total is an answer of its own and not
    // a failure: the user id is cleared and the profile is marked for saving, but no message is
    // shown and no callback is raised.
    Deliver(ReplyBytes().Reply(CP::GET_USER_INFO_CODE).Int32(0).Text("fb1").End());
    EXPECT_EQ(p->userId, 0);
    EXPECT_TRUE(gm->forceSaveProfile);
    EXPECT_FALSE(RequestObject::userInfoCallback || RequestObject::HideConnect);
    EXPECT_TRUE(con->dlgMessage.empty());
    EXPECT_EQ(CP::readNextFragmentId, 0);
}

TEST_F(NetReplies, ClampedBonusesGoOnToTheSynchronisationAndAreSentBack) {
    p->bonuses = {4, 4, 4};
    // Counts are limited to 0..1000, so -5 becomes 0, 1200 becomes 1000 and 7 stays. Having
    // changed a value raises startRestoreBonuses, while the login itself goes on as usual.
    Deliver(ProfileReply({.bonuses = {-5, 1200, 7}}));
    ASSERT_TRUE(FBAlgoritm::userInfo);
    EXPECT_EQ(FBAlgoritm::userInfo->bonuses, (std::vector<int32_t>{0, 1000, 7}));
    EXPECT_TRUE(RequestObject::userInfoCallback);
    EXPECT_TRUE(RequestObject::startRestoreBonuses);
    EXPECT_TRUE(RequestObject::HideConnect);
    // The local counts change only when the synchronisation copies the record.
    EXPECT_EQ(p->bonuses, (std::vector<int32_t>{4, 4, 4}));
    // A cancelled login keeps nothing.
    test::ResetNetworkGame();
    // The flag is set after the reset and before the delivery, so the reply arrives for a login
    // that has already been given up.
    FBAlgoritm::cancelRequest = true;
    Deliver(ProfileReply({}));
    EXPECT_FALSE(FBAlgoritm::userInfo);
    EXPECT_FALSE(RequestObject::userInfoCallback);
}

TEST_F(NetReplies, AProfileThatCannotBeReadEndsInNetErrorAndALogout) {
    const std::vector<uint8_t> good = ProfileReply({});
    std::vector<uint8_t> shortTotal = good;
    // The total is big-endian in bytes 3 to 6, behind a 3-byte header. The valid reply has 131
    // there; with 40 the total ends right after the level record count, before the first record.
    shortTotal[6] = 40;
    std::vector<uint8_t> negative = good;
    // Setting the top byte of the total to 0xFF turns on the sign bit, so the Int32 reads as a
    // negative number.
    negative[3] = 0xFF;
    std::vector<uint8_t> huge = good;
    // With 0x10 in the top byte the total is 0x10000083, about 268 million. It has to be refused
    // at once: if it were accepted, the processor would keep waiting for further reads.
    huge[3] = 0x10;
    std::vector<uint8_t> records = good;
    // The offset skips the header and total (7), the social id with its length byte (5) and six
    // Int32 fields (24), then goes to the low byte of the record count. At 13 bytes each, 200
    // records need 2600 bytes, far more than the 131 of the reply.
    records[7 + 5 + 24 + 3] = 200; // 200 level records
    const struct {
        const char* name;
        std::vector<uint8_t> read;
    } cases[] = {
        {"total shorter than its fields", shortTotal},
        {"negative total", negative},
        {"total above the cap", huge},
        {"level records beyond the reply", records},
        {"a social id that is not ASCII", ProfileReply({.socialId = "f\n1"})},
        {"the read ends inside the total", Slice(good, 0, 5)},
    };
    // Each case starts from a reset network state and an empty log, so the single warning expected
    // belongs to that case. The social id is set again because the previous case ended in a logout
    // that cleared it, and an empty id afterwards is the proof of a logout.
    for (const auto& c : cases) {
        test::ResetNetworkGame();
        log.Clear();
        p->socialId = "fb42";
        Deliver(c.read);
        EXPECT_EQ(con->dlgMessage, "NET_ERROR") << c.name;
        EXPECT_TRUE(RequestObject::HideConnect) << c.name;
        EXPECT_TRUE(p->socialId.empty()) << c.name << ": not logged out";
        EXPECT_FALSE(RequestObject::userInfoCallback) << c.name;
        EXPECT_EQ(CP::readNextFragmentId, 0) << c.name;
        EXPECT_TRUE(con->processor->readBufferMem.empty()) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.name << log.Problems();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "ProcessUserInfo ")) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name << log.Problems();
    }
}

// --- Lists

TEST_F(NetReplies, ListsReachRegisteredReceiversOnlyAndACountThatDoesNotFitDropsThem) {
    // The receivers below write into these locals through references, so they must not be called
    // once the test body has returned.
    Users users;
    int userCalls = 0, letterCalls = 0, recordCalls = 0;
    std::vector<Letter> letters;
    const Users* records = nullptr;
    int place = -1;
    bool all = false;
    // Each user is name, social id, score, rating, level and stars. No step is sent, which is why
    // the parsed step is expected to be 0.
    const ReplyBytes userList = ReplyBytes()
                                    .Reply(CP::USER_LIST_CODE)
                                    .Byte(2)
                                    .Text("Ann")
                                    .Text("fb1")
                                    .Int32(500)
                                    .Int32(7)
                                    .Int32(14)
                                    .Int32(33)
                                    .Text("Bo")
                                    .Text("fb2")
                                    .Int32(1)
                                    .Int32(2)
                                    .Int32(3)
                                    .Int32(4)
                                    .End();
    // The same fields as the plain list, followed for each user by a 64-bit user id and a social
    // type byte. The last Int32 comes once, after the users, and is the player's own place.
    const ReplyBytes netList = ReplyBytes()
                                   .Reply(CP::USER_NET_LIST_CODE)
                                   .Byte(1)
                                   .Text("Cy")
                                   .Text("vk3")
                                   .Int32(80)
                                   .Int32(9)
                                   .Int32(2)
                                   .Int32(6)
                                   .Int64(123456789012)
                                   .Byte(1)
                                   .Int32(4)
                                   .End();
    // Here the social id comes before the name, the reverse of the user lists, and one byte for
    // the kind of letter closes each entry.
    const ReplyBytes letterList = ReplyBytes()
                                      .Reply(CP::GET_LETTERS_CODE)
                                      .Byte(2)
                                      .Text("fb1")
                                      .Text("Ann")
                                      .Byte(1)
                                      .Text("fb2")
                                      .Text("Bo")
                                      .Byte(9)
                                      .End();
    // Each record is social id, score, step byte and name. After the records come the player's
    // place and a flag byte, here 2 and false.
    const ReplyBytes recordList = ReplyBytes()
                                      .Reply(CP::GET_LEVEL_RECORDS_CODE)
                                      .Byte(1)
                                      .Text("fb1")
                                      .Int32(4200)
                                      .Byte(12)
                                      .Text("Ann")
                                      .Int32(2)
                                      .Byte(0)
                                      .End();
    const auto deliverAll = [&] {
        for (const ReplyBytes* r : {&userList, &netList, &letterList, &recordList})
            Deliver(*r);
    };
    // Nobody registered: nothing is handed, nothing fails.
    deliverAll();
    EXPECT_EQ(Warnings(), 0) << log.Problems();
    // The place is stored even when no receiver is registered, as it is kept on the processor and
    // not handed over with the list.
    EXPECT_EQ(con->processor->gamerPlace, 4);

    Users lastRecords;
    CP::getUsersDelegat = [&](const Users& u) {
        ++userCalls;
        users = u;
    };
    CP::getLettersDelegat = [&](const std::vector<Letter>& l) {
        ++letterCalls;
        letters = l;
    };
    // The list comes as a pointer and may be null, so its entries are copied during the call. The
    // raw pointer is kept only to be compared with null later and must not be followed.
    CP::getRecordsDelegat = [&](const Users* r, int pl, bool a) {
        ++recordCalls;
        if (r) lastRecords = *r;
        records = r;
        place = pl;
        all = a;
    };
    Deliver(userList);
    EXPECT_EQ(userCalls, 1);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]->name, "Ann");
    EXPECT_EQ(users[0]->socialId, "fb1");
    EXPECT_EQ(users[0]->score, 500);
    EXPECT_EQ(users[0]->rating, 7);
    EXPECT_EQ(users[0]->level, 14);
    EXPECT_EQ(users[0]->allStars, 33);
    EXPECT_EQ(users[0]->step, 0);
    Deliver(netList);
    EXPECT_EQ(userCalls, 2);
    ASSERT_EQ(users.size(), 1u);
    // The id is larger than 32 bits can hold, so reading it as an Int32 would show up here.
    EXPECT_EQ(users[0]->userId, 123456789012);
    EXPECT_EQ(users[0]->socialType, SOCIAL_TYPE::VK);
    Deliver(letterList);
    EXPECT_EQ(letterCalls, 1);
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0], Letter("fb1", Type::EXTRA_LIVE, "Ann"));
    // A kind the game does not know is kept as it came.
    EXPECT_EQ(static_cast<int>(letters[1].type), 9);
    EXPECT_EQ(Letter::TypeName(letters[1].type), "9");
    EXPECT_TRUE(RequestObject::HideConnect);
    Deliver(recordList);
    EXPECT_EQ(recordCalls, 1);
    ASSERT_EQ(lastRecords.size(), 1u);
    EXPECT_EQ(lastRecords[0]->socialId, "fb1");
    EXPECT_EQ(lastRecords[0]->score, 4200);
    EXPECT_EQ(lastRecords[0]->step, 12);
    EXPECT_EQ(lastRecords[0]->name, "Ann");
    EXPECT_EQ(place, 2);
    EXPECT_FALSE(all);

    // A records reply of count 0 hands no list, with the place and the flag.
    RequestObject::HideConnect = false;
    // The place and the flag follow even when there are no records. The receiver is still called,
    // with a null list, so it has to tell null apart from a list.
    Deliver(ReplyBytes().Reply(CP::GET_LEVEL_RECORDS_CODE).Byte(0).Int32(6).Byte(1).End());
    EXPECT_EQ(recordCalls, 2);
    EXPECT_EQ(records, nullptr);
    EXPECT_EQ(place, 6);
    EXPECT_TRUE(all);
    EXPECT_TRUE(RequestObject::HideConnect);

    // Counts above what the read holds, a social type out of range, a social id that is not ASCII.
    const std::vector<uint8_t> bad[] = {
        userList.Cut(6),
        netList.Cut(3),
        ReplyBytes()
            .Reply(CP::USER_NET_LIST_CODE)
            .Byte(1)
            .Text("Cy")
            .Text("vk3")
            .Int32(0)
            .Int32(0)
            .Int32(0)
            .Int32(0)
            .Int64(1)
            .Byte(7)
            .Int32(1)
            .End()
            .bytes,
        letterList.Cut(4),
        ReplyBytes().Reply(CP::GET_LETTERS_CODE).Byte(1).Text("../x\x01").Text("A").Byte(1).End().bytes,
        recordList.Cut(3),
    };
    log.Clear();
    for (const std::vector<uint8_t>& read : bad)
        Deliver(read);
    // Every bad read costs exactly one warning. The call count stays at the 5 of the good replies:
    // two for users, one for letters and two for records.
    EXPECT_EQ(Warnings(), static_cast<int>(std::size(bad))) << log.Problems();
    EXPECT_EQ(userCalls + letterCalls + recordCalls, 5);
    // The reply with social type 7 carried place 1. That the place is still 4 shows that nothing
    // is stored from a list before all of it has been accepted.
    EXPECT_EQ(con->processor->gamerPlace, 4);
}

// --- Single answers

TEST_F(NetReplies, AccountAnswersReachTheConnectorAndTheSynchronisation) {
    p->userId = 0;
    // The id is above 4294967295, so it survives only if both the reply and the profile handle it
    // as 64 bits.
    Deliver(ReplyBytes().Reply(CP::CREATE_USER_CODE).Int64(9000000001).End());
    EXPECT_EQ(con->userId, 9000000001);
    EXPECT_EQ(p->userId, 9000000001);
    EXPECT_TRUE(RequestObject::saveUserInfo);
    Deliver(ReplyBytes().Reply(CP::GET_ID_CODE).Int64(77).End());
    EXPECT_EQ(FBAlgoritm::checkUserId, 77);
    EXPECT_TRUE(RequestObject::getIdCallback);
    EXPECT_TRUE(RequestObject::HideConnect);
    Deliver(ReplyBytes().Reply(CP::CHECK_PROGRESS_CODE).Byte(1).End());
    EXPECT_TRUE(FBAlgoritm::progressMoreAdvanced);
    EXPECT_TRUE(RequestObject::checkProgressCalback);
    Deliver(ReplyBytes().Reply(CP::INCORRECT_VERSION).End());
    EXPECT_EQ(con->dlgMessage, "NET_INCORRECT_VERSION");
    Deliver(ReplyBytes().Reply(CP::SERVER_PING_CODE).End());
    EXPECT_EQ(Warnings(), 0) << log.Problems();

    // No user id, and a cancelled login that keeps nothing.
    test::ResetNetworkGame();
    Deliver(ReplyBytes().Reply(CP::CREATE_USER_CODE).Int64(0).End());
    // ResetNetworkGame() leaves the profile alone, so the id from the first part is still there,
    // and a new id of 0 must not replace it.
    EXPECT_EQ(p->userId, 9000000001);
    EXPECT_EQ(Warnings(), 1);
    FBAlgoritm::cancelRequest = true;
    Deliver(ReplyBytes().Reply(CP::GET_ID_CODE).Int64(78).End());
    Deliver(ReplyBytes().Reply(CP::CHECK_PROGRESS_CODE).Byte(1).End());
    EXPECT_EQ(FBAlgoritm::checkUserId, 0);
    EXPECT_FALSE(RequestObject::getIdCallback || RequestObject::checkProgressCalback);
}

TEST_F(NetReplies, ServerMessagesReachTheStackOfTheirTarget) {
    // A message is taken only if the player's level lies in its range. Level 5 fits 1 to 20. A
    // range of 0 to 0 fits as well, so an upper end of 0 sets no limit. A range starting at 6 does
    // not fit.
    p->cur_level = 5;
    State_MainMenu::startUpdateFromServer = true;
    const std::string text = "Saturday: double gold";
    // Each message is version, first level, last level, target byte, Int32 text length and text.
    // Target 1 goes to the main menu and target 0 to the map.
    Deliver(ReplyBytes()
                .Reply(CP::GET_MESSAGE_CODE)
                .Byte(3)
                .Int32(7)
                .Int32(1)
                .Int32(20)
                .Byte(1)
                .Int32(static_cast<int32_t>(text.size()))
                .Append(Chars(text))
                .Int32(8)
                .Int32(0)
                .Int32(0)
                .Byte(0)
                .Int32(2)
                .Raw({'h', 'i'})
                .Int32(9)
                .Int32(6) // from level 6: not for this player
                .Int32(0)
                .Byte(2)
                .Int32(0)
                .End());
    // These are references to the live lists, so the size check after the second delivery sees any
    // message added by then.
    const auto& menu = States::main_menu.serverMessages.list;
    const auto& map = States::select_level.serverMessages.list;
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].msgVersion, 7);
    EXPECT_EQ(menu[0].toLevel, 20);
    EXPECT_EQ(menu[0].msg, text);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].msg, "hi");
    EXPECT_TRUE(RequestObject::HideConnect);
    EXPECT_FALSE(State_MainMenu::startUpdateFromServer);
    // A text length beyond the read drops the whole reply.
    Deliver(ReplyBytes()
                .Reply(CP::GET_MESSAGE_CODE)
                .Byte(2)
                .Int32(1)
                .Int32(0)
                .Int32(0)
                .Byte(1)
                .Int32(1)
                .Raw({'a'})
                .Int32(2)
                .Int32(0)
                .Int32(0)
                .Byte(1)
                .Int32(900)
                .End());
    // The first message of that reply was complete and meant for the menu. It is not added either,
    // so the reply is read to its end before any message is passed on.
    EXPECT_EQ(menu.size(), 1u);
    EXPECT_EQ(Warnings(), 1);
}

// --- Prices and parameters

struct PriceReplyBuilder {
    struct Product {
        int id, group;
        int32_t value;
    };
    // Each product is written as 6 bytes: id, group and an Int32 value. The group chooses the
    // table and the id the entry in it. The counts of products, packs and bundles are single
    // bytes, so each can be 255 at most.
    std::vector<Product> products;
    int packs = 0;
    int bundles = 0;
    std::vector<uint8_t> Bytes() const {
        ReplyBytes r;
        r.Reply(CP::GET_PRICES_EXT_CODE).Byte(static_cast<int>(products.size()));
        for (const Product& pr : products)
            r.Byte(pr.id).Byte(pr.group).Int32(pr.value);
        r.Byte(packs);
        // Packs and bundles are numbered from their index so that they can be told apart. Pack 0
        // has 10 crystals and pack 1 has 20; bundle 0 has server code 40. A pack takes 16 bytes
        // and a bundle 19.
        for (int i = 0; i < packs; ++i)
            r.Int32(100 + i).Int32(10 * (i + 1)).Int32(1).Int32(500);
        r.Byte(bundles);
        for (int i = 0; i < bundles; ++i)
            r.Int32(40 + i).Raw({1, 2, 0, 3, 0, 1, 25}).Int32(2).Int32(90);
        return r.End().bytes;
    }
};

// Service parameters in order up to the sale's id and end (minutes).
std::vector<PriceReplyBuilder::Product> ServiceWithSale(int32_t saleId, int32_t minutes) {
    std::vector<PriceReplyBuilder::Product> out;
    for (int i = 0; i < ShopDB::SERVICE_COUNT; ++i)
        out.push_back({i, PriceProcessor::INT_PARAMS_GROUP, 1});
    // The entries were added in id order, so a service index is also a position in the vector.
    // Every other parameter keeps the value 1.
    out[static_cast<size_t>(ShopDB::SERVICE_INDEXES::SALE_ID)].value = saleId;
    out[static_cast<size_t>(ShopDB::SERVICE_INDEXES::SALE_END_TIME)].value = minutes;
    return out;
}

TEST_F(NetReplies, ProductGroupsApplyOneTableEach) {
    // Group 1 switches gold products by id, with 0 meaning off; group 2 sets service parameters
    // and group 3 bonus prices. One pack and one bundle follow.
    Deliver(PriceReplyBuilder{{{0, 1, 0}, {2, 1, 0}, {0, 2, 77}, {0, 3, 15}, {1, 3, 16}}, 1, 1}.Bytes());
    EXPECT_TRUE(RequestObject::saleProcess);
    EXPECT_TRUE(RequestObject::registerNotifications);
    // The delivery raises its flags at once, but the live tables are read only after Update().
    ShopDB::Update();
    EXPECT_FALSE(ShopDB::golds[0].enabled);
    EXPECT_TRUE(ShopDB::golds[1].enabled);
    EXPECT_FALSE(ShopDB::golds[2].enabled);
    ASSERT_EQ(ShopDB::intParamsArray.size(), static_cast<size_t>(ShopDB::SERVICE_COUNT));
    EXPECT_EQ(ShopDB::intParamsArray[0], 77);
    // Id 1 was not in the reply. The table still gets its full size, with 0 for each id that was
    // not sent, so a reply replaces this table and does not merge into it.
    EXPECT_EQ(ShopDB::intParamsArray[1], 0);
    ASSERT_EQ(ShopDB::bonusPrices.size(), static_cast<size_t>(ShopDB::BONUS_PRICES_COUNT));
    EXPECT_EQ(ShopDB::bonusPrices[0], 15);
    EXPECT_EQ(ShopDB::bonusPrices[1], 16);
    EXPECT_EQ(ShopDB::bonusPrices[2], 0);
    ASSERT_EQ(ShopDB::crystals.size(), 1u);
    EXPECT_EQ(ShopDB::crystals[0].crystals, 10);
    ASSERT_EQ(ShopDB::bundles.size(), 1u);
    EXPECT_EQ(ShopDB::bundles[0].serverCode, 40);
    EXPECT_TRUE(Prefs::HasKey(ShopDB::SRVC)) << "the tables were not stored";
    EXPECT_EQ(Warnings(), 0) << log.Problems();
}

TEST_F(NetReplies, APriceReplyOverTwoReadsAppliesOnceAfterItsSecond) {
    // 201 service entries, 53 packs and 2 bundles: 2100 bytes.
    PriceReplyBuilder prices{ServiceWithSale(3, 60), 53, 2};
    // Pads the list to 201 entries by repeating id 0 with value 1, the value it already has, so
    // the extra bytes change no parameter. The size is 3 for the header, 3 count bytes, 1206 for
    // products, 848 for packs, 38 for bundles and 2 for the end: 2100.
    prices.products.resize(201, {0, PriceProcessor::INT_PARAMS_GROUP, 1});
    const std::vector<uint8_t> reply = prices.Bytes();
    ASSERT_EQ(reply.size(), 2100u);
    // Byte 2048 lies inside the last of the 53 packs, so the second read has to continue in the
    // middle of an entry.
    Deliver(Slice(reply, 0, 2048));
    EXPECT_EQ(CP::readNextFragmentId, CP::GET_PRICES_EXT_CODE);
    EXPECT_FALSE(RequestObject::saleProcess);
    ShopDB::Update();
    EXPECT_EQ(ShopDB::crystals, saved.crystals);
    Deliver(Slice(reply, 2048, 2100));
    EXPECT_EQ(CP::readNextFragmentId, 0);
    EXPECT_FALSE(PriceProcessor::buffer);
    EXPECT_TRUE(RequestObject::saleProcess);
    ShopDB::Update();
    EXPECT_EQ(ShopDB::crystals.size(), 53u);
    EXPECT_EQ(ShopDB::bundles.size(), 2u);
    EXPECT_EQ(ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::SALE_ID), 3);
    EXPECT_EQ(Warnings(), 0) << log.Problems();
}

TEST_F(NetReplies, APriceReplyCutAfterItsContinuationChangesNothing) {
    PriceReplyBuilder prices{ServiceWithSale(3, 60), 53, 2};
    prices.products.resize(201, {0, PriceProcessor::INT_PARAMS_GROUP, 1});
    const std::vector<uint8_t> reply = prices.Bytes();
    // No value in the reply is 5, so even a single parameter applied from it would be seen.
    ShopDB::intParamsArray.assign(ShopDB::SERVICE_COUNT, 5);
    const std::vector<int32_t> params = ShopDB::intParamsArray;
    Deliver(Slice(reply, 0, 2048));
    // The second read brings 22 of the 52 bytes still due and ends inside the first bundle. All
    // products and packs are complete by then, yet none of them may be applied.
    Deliver(Slice(reply, 2048, 2070));
    EXPECT_EQ(CP::readNextFragmentId, 0);
    EXPECT_FALSE(PriceProcessor::buffer);
    EXPECT_FALSE(RequestObject::saleProcess || RequestObject::registerNotifications);
    ShopDB::Update();
    EXPECT_EQ(ShopDB::intParamsArray, params);
    EXPECT_EQ(ShopDB::crystals, saved.crystals);
    EXPECT_EQ(ShopDB::bundles, saved.bundles);
    EXPECT_FALSE(Prefs::HasKey(ShopDB::SRVC));
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "(34) dropped"));
}

TEST_F(NetReplies, TheSameSaleIdOpensOneSaleAndAHigherIdRestartsIt) {
    using std::chrono::minutes;
    // Plays one announcement through: the reply, the table update, then the sale step. The flag is
    // taken with exchange(false), so a later announcement has to raise it again by itself. A
    // failed ASSERT leaves only this lambda, not the test.
    const auto announce = [this](int32_t sale, int32_t length) {
        Deliver(PriceReplyBuilder{ServiceWithSale(sale, length)}.Bytes());
        ShopDB::Update();
        ASSERT_TRUE(RequestObject::saleProcess.exchange(false));
        PriceProcessor::SaleProcess();
    };
    p->saleId = 1;
    announce(4, 60);
    EXPECT_EQ(p->saleId, 4);
    // The cast drops the fraction of a minute, so a sale of 60 minutes reads as 59 as soon as any
    // time has passed.
    const auto left = std::chrono::duration_cast<minutes>(PriceProcessor::GetSaleMinutes());
    EXPECT_GE(left.count(), 59);
    EXPECT_LE(left.count(), 60);
    EXPECT_TRUE(gm->forceSaveProfile);
    const Timestamp end = p->saleEndTime;
    gm->forceSaveProfile = false;
    // The same id with a longer time must not extend the running sale, so the end is compared
    // exactly and no save is asked for.
    announce(4, 600);
    EXPECT_EQ(p->saleEndTime, end);
    EXPECT_FALSE(gm->forceSaveProfile);
    announce(5, 600);
    EXPECT_EQ(p->saleId, 5);
    // A restart from now with 600 minutes ends about 540 minutes after the first sale's end.
    // Testing for more than 500 leaves room for slow runs.
    EXPECT_GT(p->saleEndTime, end + minutes(500));
}

TEST_F(NetReplies, ANewSplitGroupZeroesTheParameterVersions) {
    const auto parameters = [](int group) {
        const std::string region = "ru,uk";
        return ReplyBytes()
            .Reply(CP::GET_PARAMS_CODE)
            .Byte(1)
            .Int32(static_cast<int32_t>(ShopDB::PARAMS_INDEXES::REGION_GROUP2))
            .Int32(static_cast<int32_t>(region.size()))
            .Append(Chars(region))
            .Byte(group)
            .End();
    };
    // A shop with its string parameters.
    ShopDB::defTables.table7.assign(ShopDB::PARAMS_COUNT, "");
    // Gives the live string parameters their full count of entries, so that the region parameter
    // in the reply has a place to go.
    ShopDB::ApplyDefaults();
    // Only a group that is not 0 and differs from the current one counts as new. 0 to 2 and 1 to 2
    // switch and zero the versions; 2 to 2 is no change; a sent 0 leaves group 1 as it is.
    const struct {
        int before, sent;
        bool zeroed;
    } cases[] = {{0, 2, true}, {1, 2, true}, {2, 2, false}, {1, 0, false}};
    for (const auto& c : cases) {
        p->splitGroup = c.before;
        p->levelParamsVersion = {3, 4, 5};
        p->gameParamsVersion = 6;
        gm->forceSaveProfile = false;
        Deliver(parameters(c.sent));
        const int group = c.zeroed ? c.sent : c.before;
        EXPECT_EQ(p->splitGroup, group) << c.before << "->" << c.sent;
        const std::vector<uint8_t> versions =
            c.zeroed ? std::vector<uint8_t>(3, 0) : std::vector<uint8_t>{3, 4, 5};
        EXPECT_EQ(p->levelParamsVersion, versions) << c.before << "->" << c.sent;
        EXPECT_EQ(p->gameParamsVersion, c.zeroed ? 0 : 6) << c.before << "->" << c.sent;
        EXPECT_EQ(gm->forceSaveProfile.load(), c.zeroed) << c.before << "->" << c.sent;
        // The string parameter is applied in every case, whether or not the group changes.
        EXPECT_EQ(ShopDB::GetParamsArrayValue(ShopDB::PARAMS_INDEXES::REGION_GROUP2), "ru,uk");
    }
    EXPECT_EQ(Warnings(), 0) << log.Problems();
}

// --- Letters and golden keys

class NetLetters : public NetReplies {
protected:
    void SetUp() override {
        // The base runs first because it creates the profile and the stars table used below. The
        // level has to be blocked, since keys are counted only towards a blocked level.
        NetReplies::SetUp();
        // Level 9 asks 30 stars the player does not have.
        p->cur_level = 9;
        ASSERT_TRUE(gm->IsLevelCurrentBlocked(9));
    }
};

TEST_F(NetLetters, TwoLettersOfOneKindFromOneSenderAreAddedOnce) {
    // Sender and kind together identify a letter. Of these four, the second repeats the first and
    // is left out, while gold from the same sender and a life from another sender are kept, which
    // makes three.
    RequestObject::OnGetLetters(
        {Letter("fb1", Type::EXTRA_LIVE, "Ann"), Letter("fb1", Type::EXTRA_LIVE, "Ann"),
         Letter("fb1", Type::SEND_GOLD, "Ann"), Letter("fb2", Type::EXTRA_LIVE, "Bo")});
    ASSERT_EQ(p->letters.size(), 3u);
    EXPECT_TRUE(States::select_level.showLetters);
    EXPECT_FALSE(States::select_level.showFriendsByLetter);
    // Reading the save flag also clears it, so the check after the second list shows whether that
    // list asked for a save itself.
    EXPECT_TRUE(gm->forceSaveProfile.exchange(false));
    // A request of a later day while the first is still held.
    RequestObject::OnGetLetters({Letter("fb2", Type::EXTRA_LIVE, "Bo")});
    EXPECT_EQ(p->letters.size(), 3u);
    EXPECT_FALSE(gm->forceSaveProfile);
}

TEST_F(NetLetters, AKeyFromAFriendAlreadyCountedAddsNothing) {
    ASSERT_TRUE(p->AddKey("fb1", "Ann"));
    // The outcome differs only in which window opens, so both rounds use the same key and the
    // count must stay at 1 through all the calls.
    for (bool lettersHeld : {false, true}) {
        ClearMapFlags();
        p->letters.clear();
        if (lettersHeld) p->letters.push_back(Letter("fb5", Type::SEND_GOLD, "Eve"));
        EXPECT_FALSE(RequestObject::CheckKeys({Letter("fb1", Type::GOLDEN_KEY, "Ann")}));
        RequestObject::OnGetLetters({Letter("fb1", Type::GOLDEN_KEY, "Ann")});
        EXPECT_EQ(p->GetLevelKeyes(9), 1);
        EXPECT_FALSE(States::select_level.showKeyLetter);
        // The inbox when letters exist, else the friends.
        EXPECT_EQ(States::select_level.showLetters, lettersHeld);
        EXPECT_EQ(States::select_level.showFriendsByLetter, !lettersHeld);
    }
}

TEST_F(NetLetters, TheThirdKeyOfABlockedLevelPassesItOnce) {
    ASSERT_TRUE(p->AddKey("fb1", "Ann"));
    RequestObject::OnGetLetters({Letter("fb2", Type::GOLDEN_KEY, "Bo")});
    EXPECT_TRUE(States::select_level.showKeyLetter);
    EXPECT_TRUE(p->levelPasses.empty());
    // Two of the three keys are in, so the key letter is shown but the level is neither passed nor
    // reported.
    EXPECT_FALSE(RequestObject::sendAnalyticsLocked);
    ClearMapFlags();
    // The third key opens the level in the middle of this list. The fourth finds it already open,
    // so the count stays at 3 and the level is entered among the passes once, not twice.
    RequestObject::OnGetLetters(
        {Letter("fb3", Type::GOLDEN_KEY, "Cy"), Letter("fb4", Type::GOLDEN_KEY, "Di")});
    EXPECT_EQ(p->GetLevelKeyes(9), 3);
    EXPECT_EQ(p->levelPasses, std::vector<int>{9});
    EXPECT_TRUE(States::select_level.showKeyLetter);
    EXPECT_TRUE(States::select_level.showUnblockLevel);
    EXPECT_TRUE(RequestObject::sendAnalyticsLocked.exchange(false));
    // Golden keys are used up when they are merged and are never kept in the inbox.
    EXPECT_TRUE(p->letters.empty());
    // The level is open: a further key adds nothing.
    ClearMapFlags();
    RequestObject::OnGetLetters({Letter("fb5", Type::GOLDEN_KEY, "Eve")});
    EXPECT_EQ(p->levelPasses, std::vector<int>{9});
    EXPECT_FALSE(RequestObject::sendAnalyticsLocked || States::select_level.showKeyLetter);
}

TEST_F(NetLetters, AnEmptyListStillSetsTheFriendsFlags) {
    State_SelectLevel& map = States::select_level;
    // With no letters the friends window opens: by the user's wish if it was asked for, else by
    // letter. A pending key letter holds the user's wish back, and the wish stays set for later.
    // Once the window opens, the wish is used up.
    const struct {
        bool byUser, keyPending;
        bool friends, byLetter;
    } cases[] = {{false, false, false, true}, {true, false, true, false}, {true, true, false, false}};
    for (const auto& c : cases) {
        ClearMapFlags();
        map.showFriendsByUser = c.byUser;
        map.showKeyLetter = c.keyPending;
        RequestObject::OnGetLetters({});
        EXPECT_EQ(map.showFriends, c.friends) << c.byUser << c.keyPending;
        EXPECT_EQ(map.showFriendsByLetter, c.byLetter) << c.byUser << c.keyPending;
        EXPECT_EQ(map.showFriendsByUser, c.byUser && c.keyPending) << c.byUser << c.keyPending;
    }
}

TEST_F(NetLetters, TheLettersReplyReachesTheMergeThroughItsRequest) {
    // The merge is passed as the receiver of this request, so the reply has to find it without the
    // test calling OnGetLetters itself. Kind 6 arrives as SEND_CRISTALS.
    con->GetLetters(RequestObject::OnGetLetters, 1);
    Deliver(ReplyBytes().Reply(CP::GET_LETTERS_CODE).Byte(1).Text("fb7").Text("Gus").Byte(6).End());
    ASSERT_EQ(p->letters.size(), 1u);
    EXPECT_EQ(p->letters[0], Letter("fb7", Type::SEND_CRISTALS, "Gus"));
    EXPECT_TRUE(States::select_level.showLetters);
}

// --- The lobby

// A booted game, for the lobby to be current.
class NetLobbyReply : public ::testing::Test {
protected:
    // The input backend is in place before the game boots. If the boot fails, the ASSERT keeps the
    // test body from running, but TearDown still runs.
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        test::ResetNetworkGame();
    }
    // Runs while the run member is still alive, so the network state, the net game flag and the
    // input backend are put back before the booted game is destroyed.
    void TearDown() override {
        test::ResetNetworkGame();
        GameManager::netGame = false;
        Input::SetBackend(nullptr);
    }
    GameRun run;
};

TEST_F(NetLobbyReply, ALevelAndLifeChangeActsOnlyWhileTheLobbyIsCurrent) {
    Connector* c = Connector::instance();
    State_NetCreateGame& lobby = States::net_create_game;
    const auto change = [](int level, int lives) {
        CP::Receive(ReplyBytes().Reply(CP::CHANGE_LEVEL_AND_LIFE_CODE).Byte(level).Byte(lives).End());
    };
    c->enemyInfo = std::make_shared<EnemyInfo>("Ann", 1, 2);
    c->enemyInfo->lifeCount = 3;
    c->levelNum = 2;
    // Away from the lobby the enemy's lives are still taken over, with 3 kept as the old count,
    // but the level and both change flags stay untouched.
    change(4, 2);
    EXPECT_EQ(lobby.oldLifeCount, 3);
    EXPECT_EQ(c->enemyInfo->lifeCount, 2);
    EXPECT_FALSE(lobby.changeLevel || lobby.changeEnemyLife);
    EXPECT_EQ(c->levelNum, 2);

    States::root.PushState(&lobby);
    ASSERT_TRUE(lobby.is_current());
    // A level byte of 255 leaves the level as it is, so only the drop from 2 lives to 1 is
    // flagged.
    change(255, 1);
    EXPECT_TRUE(lobby.changeEnemyLife);
    EXPECT_FALSE(lobby.changeLevel);
    EXPECT_EQ(c->levelNum, 2);
    EXPECT_EQ(lobby.oldLifeCount, 2);
    EXPECT_EQ(c->enemyInfo->lifeCount, 1);
    lobby.changeEnemyLife = false;
    // The lives are the same as before, so only the level change may be flagged. The flag from the
    // previous step was cleared by hand to make that visible.
    change(4, 1);
    EXPECT_TRUE(lobby.changeLevel);
    EXPECT_FALSE(lobby.changeEnemyLife);
    EXPECT_EQ(c->levelNum, 4);
    // A level the multiplayer list does not have.
    lobby.changeLevel = false;
    change(200, 1);
    EXPECT_FALSE(lobby.changeLevel);
    EXPECT_EQ(c->levelNum, 4);
    EXPECT_TRUE(run.log.Contains(LogLevel::Warning, "(42) dropped"));
}

} // namespace
} // namespace bd
