/*
 * Checks how the player's profile is turned into preference rows and back, and what loading makes
 * of rows that are missing, damaged or out of range. Most tests seed a memory store, construct a
 * ProfileManager, whose constructor loads Profile::current or creates it, and then inspect the
 * profile, the log and the stored rows. Profile::current, the open Prefs store, the first-run flag
 * and the shop tables are static state shared by these steps. The order therefore matters: seed
 * first, start the log capture next, construct the manager last.
 */
#include "profile/ProfileManager.h"

#include "engine/codec/Base64.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/Prefs.h"
#include "profile/ByteStream.h"
#include "profile/shop/ShopDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <set>

namespace bd {
namespace {

// Lives timers: 30 minutes per life, 5 lives; network games: 20 minutes, 3 lives.
void FillLifeTables() {
    // The tables are static and are cleared after each test, so a test that expects a restore time
    // has to call this before it constructs the manager.
    ShopDB::intParamsArray.assign(54, 0);
    auto set = [](ShopDB::SERVICE_INDEXES i, int v) { ShopDB::intParamsArray[static_cast<size_t>(i)] = v; };
    set(ShopDB::SERVICE_INDEXES::RESTORE_ONE_LIFE_TIME, 30);
    set(ShopDB::SERVICE_INDEXES::LIFES_COUNT, 5);
    set(ShopDB::SERVICE_INDEXES::RESTORE_ONE_NETLIFE_TIME, 20);
    set(ShopDB::SERVICE_INDEXES::NET_LIFES_COUNT, 3);
}

// The result is signed and fractional: a time 90 seconds ago gives -1.5. FileTime::Now is read at
// the call, so callers compare with a tolerance.
double MinutesFromNow(Timestamp t) {
    return std::chrono::duration<double, std::ratio<60>>(t - FileTime::Now()).count();
}

// The name holds a letter outside ASCII, so its length in bytes differs from its length in
// characters, and the text coding has to count bytes.
Letter SueLetter() {
    Letter l;
    l.socialId = "s1";
    l.type = CommandProcessor::LETTER_TYPE::SEND_GOLD;
    l.name = "Süe";
    l.newLetter = true;
    l.remoteValue = 40;
    return l;
}

// `backend` is a plain pointer to the store that Seed handed to Prefs. SavedRows opens another
// store, so Seed has to run again before `backend` is used.
class ProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Profile::current.reset();
        ProfileManager::isFirstRun = false;
        Seed({});
    }
    void TearDown() override {
        Profile::current.reset();
        ProfileManager::isFirstRun = false;
        ShopDB::intParamsArray.clear();
        // Some tests change the starting gold, and the next test must find the default again.
        ShopDB::defTables = DefaultTables{};
        Prefs::OpenMemory();
    }

    // Opens a memory store holding `rows`.
    void Seed(PrefMap rows) {
        // The pointer is taken before the move, because Prefs owns the backend afterwards.
        auto b = std::make_unique<MemoryPrefsBackend>(std::move(rows));
        backend = b.get();
        Prefs::Open(std::move(b));
    }

    // The rows a save of `p` stores.
    static PrefMap SavedRows(const Profile& p) {
        // Runs a real save in a store of its own. The manager's constructor finds that store empty
        // and creates a first-start profile, which is then replaced by a copy of `p` and saved
        // over. The profile and the first-run flag are reset at the end, so the caller's own
        // manager starts clean.
        Prefs::OpenMemory();
        ProfileManager manager;
        Profile::current = std::make_shared<Profile>(p);
        manager.SaveProfile();
        PrefMap rows = static_cast<MemoryPrefsBackend*>(Prefs::Backend())->Stored();
        Profile::current.reset();
        ProfileManager::isFirstRun = false;
        return rows;
    }

    // A saved profile with some progress.
    static Profile Progress() {
        Profile p;
        p.name = "Kim";
        p.cur_level = 12;
        p.goldMoney = 5;
        p.crystals = 3;
        p.splitId = "12345678901";
        p.splitGroup = 2;
        // The index is the level number and a nonzero entry marks a completed level. The highest
        // one here is level 4, which matters to the tests that lose the current level of 12.
        p.levelSteps = {0, 9, 14, 0, 7};
        p.letters.push_back(SueLetter());
        return p;
    }

    // Seeds the store with a saved progress profile whose rows `changes` replace.
    void SeedProgress(const PrefMap& changes) {
        // Starting from a complete save keeps every other row valid, so what a test observes comes
        // from its own changes. A change may also replace a row by one of another type, such as a
        // text where a number belongs.
        PrefMap rows = SavedRows(Progress());
        for (const auto& [k, v] : changes)
            rows.insert_or_assign(k, v);
        Seed(std::move(rows));
    }

    MemoryPrefsBackend* backend = nullptr;
};

TEST_F(ProfileManagerTest, GoldenForms) {
    // The numbers are stored as four little-endian bytes each: 01 00 00 00, 02 00 00 00, FF FF FF
    // FF. These 12 bytes make 16 Base64 characters. The literals pin the stored form, so saves
    // already made stay readable.
    const std::vector<int32_t> ints = {1, 2, -1};
    EXPECT_EQ(ProfileManager::CodeArray(ints), "AQAAAAIAAAD/////");
    EXPECT_EQ(ProfileManager::DecodeArray("AQAAAAIAAAD/////"), ints);
    EXPECT_EQ(ProfileManager::CodeArray(std::vector<int32_t>{}), "");
    EXPECT_EQ(ProfileManager::CodeArray(std::vector<uint8_t>{}), "");
    EXPECT_EQ(ProfileManager::CodeArray(std::vector<uint8_t>{1, 2, 250}), "AQL6");
    // An empty record list is still eight bytes: the number 1000 (E8 03 00 00), then a record
    // count of 0.
    EXPECT_EQ(ProfileManager::GetKeysString({}), "6AMAAAAAAAA=");
    EXPECT_EQ(ProfileManager::GetLettersString({}), "6AMAAAAAAAA=");
    EXPECT_EQ(ProfileManager::GetPushString({}), "6AMAAAAAAAA=");

    // After 1000 and the count 1 come the level 15, the number of keys 1, and then the social id
    // and the name, each with its length in front: 24 bytes, 32 characters.
    LevelKeys k(15);
    k.Add("123", "Ann");
    EXPECT_EQ(ProfileManager::GetKeysString({k}), "6AMAAAEAAAAPAAAAAQAAAAMxMjMDQW5u");

    // File time counts 100-nanosecond ticks from an earlier epoch, 11644473600 seconds before the
    // Unix one. So (1704067200 + 11644473600) * 10000000 = 133485408000000000.
    const Timestamp newYear =
        Timestamp(std::chrono::duration_cast<FileTicks>(std::chrono::seconds(1704067200)));
    EXPECT_EQ(FileTime::ToText(newYear), "133485408000000000");
    EXPECT_EQ(FileTime::Parse("133485408000000000"), newYear);
    EXPECT_EQ(ProfileManager::ConvertToBytes(ints).size(), 12u);
    EXPECT_EQ(ProfileManager::ConvertToInts(ProfileManager::ConvertToBytes(ints)), ints);
    // Three bytes don't make a whole 32-bit number, and the result is empty rather than a partial
    // read.
    EXPECT_TRUE(ProfileManager::ConvertToInts(std::vector<uint8_t>{1, 2, 3}).empty());
}

TEST_F(ProfileManagerTest, TextsAreVarintLengthPrefixed) {
    ByteWriter w;
    // 200 needs two length bytes. The low seven bits are 0x48, and with the continuation bit they
    // become 0xC8; the rest, 200 >> 7, is 1. With the text that is 202 bytes.
    w.WriteString(std::string(200, 'x'));
    ASSERT_EQ(w.Bytes().size(), 202u);
    EXPECT_EQ(w.Bytes()[0], 0xC8);
    EXPECT_EQ(w.Bytes()[1], 0x01);
    ByteReader r(w.Bytes());
    std::string s;
    ASSERT_TRUE(r.ReadString(s));
    EXPECT_EQ(s, std::string(200, 'x'));

    // A length beyond the bytes left fails before anything is made, and the reader stays failed.
    const std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'};
    ByteReader bad(huge);
    EXPECT_FALSE(bad.ReadString(s));
    int32_t v = 0;
    EXPECT_FALSE(bad.ReadInt32(v));
    // A 32-bit length fits into five groups of seven bits. Here the fifth byte still announces
    // another one, so the length itself is refused.
    const std::vector<uint8_t> tooLong = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    ByteReader bad2(tooLong);
    EXPECT_FALSE(bad2.ReadString(s));
}

TEST_F(ProfileManagerTest, RecordListsRoundTrip) {
    // The second, default letter checks that a record with unset fields survives next to a filled
    // one.
    const std::vector<Letter> letters = {SueLetter(), Letter{}};
    EXPECT_EQ(ProfileManager::ParseLetters(ProfileManager::GetLettersString(letters)), letters);

    std::vector<LevelKeys> keys(2);
    keys[0].levelNum = 15;
    keys[0].Add("a", "Ann");
    keys[0].Add("b", "Bo");
    keys[1].levelNum = 30;
    const std::vector<LevelKeys> back = ProfileManager::ParseKeys(ProfileManager::GetKeysString(keys));
    ASSERT_EQ(back.size(), 2u);
    // Two of the slots were filled. The third comes back empty, and Count covers the filled ones
    // alone.
    EXPECT_EQ(back[0].Count(), 2);
    EXPECT_EQ(back[0].names[1], "Bo");
    EXPECT_TRUE(back[0].socialIds[2].empty());
    EXPECT_EQ(back[1].levelNum, 30);
    EXPECT_EQ(back[1].Count(), 0);

    // A fixed time is used because the whole record is compared for equality after the round trip.
    PushData push(FileTime::FromFileTime(133485408000000000), PUSH_TYPES::GIFT_FROM_FRIEND);
    push.name = "Zed";
    push.socialId = "z9";
    EXPECT_EQ(ProfileManager::ParsePushs(ProfileManager::GetPushString({push})), std::vector<PushData>{push});
}

TEST_F(ProfileManagerTest, UnreadableRecordListsAreNone) {
    // A list that starts with 999 instead of 1000 is refused, even though its count of 0 would
    // leave nothing else to read.
    ByteWriter v999;
    v999.WriteInt32(999);
    v999.WriteInt32(0);
    // The header is valid but promises a billion records with no bytes behind it, so the count
    // can't be trusted as a size.
    ByteWriter claimsMany;
    claimsMany.WriteInt32(1000);
    claimsMany.WriteInt32(1'000'000'000);
    ByteWriter negative;
    negative.WriteInt32(1000);
    negative.WriteInt32(-1);
    // One record for level 15 with four keys. All eight texts are really there, so the refusal is
    // due to the number of keys and not to running out of bytes.
    ByteWriter fourKeys;
    fourKeys.WriteInt32(1000);
    fourKeys.WriteInt32(1);
    fourKeys.WriteInt32(15);
    fourKeys.WriteInt32(4);
    for (int i = 0; i < 8; ++i)
        fourKeys.WriteString("k");
    std::string truncated = ProfileManager::GetLettersString({SueLetter()});
    {
        // The cut is made on the decoded bytes and the rest is encoded again. The text stays valid
        // Base64, so the failure has to come from reading the letter.
        std::vector<uint8_t> b = *Base64::Decode(truncated);
        b.resize(b.size() - 3);
        truncated = Base64::Encode(b);
    }
    const std::string cases[] = {"not base64!",
                                 Base64::Encode(v999.Bytes()),
                                 Base64::Encode(claimsMany.Bytes()),
                                 Base64::Encode(negative.Bytes()),
                                 truncated,
                                 "AQI="};
    // The Try forms report failure as an empty optional, while ParseLetters turns the same failure
    // into an empty list. Code that must tell damage from an empty list needs the Try form.
    for (const std::string& text : cases) {
        EXPECT_FALSE(ProfileManager::TryParseLetters(text)) << text;
        EXPECT_FALSE(ProfileManager::TryParsePushs(text)) << text;
        EXPECT_TRUE(ProfileManager::ParseLetters(text).empty()) << text;
    }
    EXPECT_FALSE(ProfileManager::TryParseKeys(Base64::Encode(fourKeys.Bytes())));
    EXPECT_TRUE(ProfileManager::TryParseKeys("").has_value());
    // This is valid Base64 for the three bytes 1, 2, 3, which is not a multiple of four. The next
    // text is not Base64 at all; both fail alike.
    EXPECT_FALSE(ProfileManager::TryDecodeArray("AQID"));
    EXPECT_FALSE(ProfileManager::TryDecodeArray("@@@@"));
    EXPECT_TRUE(ProfileManager::DecodeArray("AQID").empty());
}

TEST_F(ProfileManagerTest, ParseLongTakesOnlyDecimalText) {
    // This is 2^53 + 1, which a double can't represent, so a detour through floating point would
    // show up as a different last digit.
    EXPECT_EQ(ProfileManager::ParseLong("9007199254740993"), 9007199254740993);
    EXPECT_EQ(ProfileManager::ParseLong("-12"), -12);
    EXPECT_EQ(ProfileManager::ParseLong(""), 0);
    // One wrong character spoils the whole text; the leading 12 is not kept. The number below is
    // too large for 64 bits and gives 0 as well, so a caller can't tell failure from a stored 0.
    EXPECT_EQ(ProfileManager::ParseLong("12x"), 0);
    EXPECT_EQ(ProfileManager::ParseLong("99999999999999999999"), 0);
}

TEST_F(ProfileManagerTest, EmptyStoreIsAFirstStartStoredAtOnce) {
    // The starting gold comes from the shop's default tables and has to be set before the manager
    // is constructed.
    ShopDB::defTables.startCount = 40;
    ProfileManager manager;
    ASSERT_TRUE(Profile::current);
    const Profile& p = *Profile::current;
    EXPECT_TRUE(ProfileManager::isFirstRun);
    EXPECT_EQ(p.name, "Player");
    EXPECT_EQ(p.goldMoney, 40);
    ASSERT_EQ(p.splitId.size(), 11u);
    EXPECT_TRUE(std::all_of(p.splitId.begin(), p.splitId.end(), [](char c) { return std::isdigit(c); }));
    EXPECT_EQ(p.splitGroup, 0);
    EXPECT_EQ(p.saleId, 0);
    // The life timer does not lie in the future, so a new player is not waiting for any life.
    EXPECT_LE(p.lastTime, FileTime::Now());
    // The constructor itself has saved the new profile. That way the split id it drew is the same
    // at the next start.
    EXPECT_EQ(backend->CommitCount(), 1);
    EXPECT_EQ(Prefs::GetString("SplitId"), p.splitId);
    EXPECT_EQ(Prefs::GetInt("Gold"), 40);
}

TEST_F(ProfileManagerTest, StartGoldIsBounded) {
    // A value above 1000 is not clamped to the limit but replaced by 0; 1000 itself is accepted.
    ShopDB::defTables.startCount = 1001;
    ProfileManager::InitProfile();
    EXPECT_EQ(Profile::current->goldMoney, 0);
    ShopDB::defTables.startCount = 1000;
    ProfileManager::InitProfile();
    EXPECT_EQ(Profile::current->goldMoney, 1000);
}

TEST_F(ProfileManagerTest, SaveWritesTheSixtyOneKeysInOneCommit) {
    ProfileManager manager;
    // The count is taken after the constructor's own commit. Emptying the store is then one commit
    // and SaveProfile the second, whatever the number of keys.
    const int before = backend->CommitCount();
    Prefs::DeleteAll();
    Prefs::Save();
    manager.SaveProfile();
    EXPECT_EQ(backend->CommitCount(), before + 2);
    std::set<std::string> stored;
    for (const auto& [k, v] : backend->Stored())
        stored.insert(k);
    const std::set<std::string> keys(ProfileManager::Keys().begin(), ProfileManager::Keys().end());
    EXPECT_EQ(keys.size(), 61u);
    // Comparing the sets finds a key that is written but not listed as well as one that is listed
    // but not written.
    EXPECT_EQ(stored, keys);
}

TEST_F(ProfileManagerTest, EveryFieldRoundTrips) {
    // The values are picked to make mix-ups visible: the six upgrades all differ, and the timers
    // lie one tick apart, so two rows swapped between saving and loading would fail. A new profile
    // field needs a value here and a check below.
    Profile p;
    p.name = "Ünal";
    p.cur_level = 57;
    p.cur_level_played = true;
    p.intro_showed = true;
    p.swap_used = true;
    p.christmasLevels = {10014, true};
    p.christmasLevelSteps = {0, 3, 4, 5};
    // A negative mask has its top bit set and must come back with its sign.
    p.addLevelsMask = -2;
    p.crystals = 321;
    p.goldMoney = 77;
    p.lastTime = FileTime::FromFileTime(133485408000000000);
    p.currentShopUpgrades = {1, 2, 3, 4, 5, 6};
    p.levelScores = {0, 100, 2000};
    p.levelMoney = {0, 1};
    p.levelSteps = {0, 9, 14};
    p.levelPasses = {7, 14};
    p.bonuses = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    p.tutorShowedMask = 0x55;
    p.achiev_states = "a=1;b=2";
    // 2.5 is exact in binary, so it can be compared without a tolerance.
    p.resCounter = 2.5f;
    p.extendedLife = true;
    p.extendedNetLife = true;
    p.isCowboy = true;
    p.lastMsgVersion = 9;
    p.curRocket = "Cannon";
    p.rockets = "Cannon,";
    p.splitId = "98765432109";
    p.splitGroup = 1;
    p.token = "tok";
    p.isTokenized = true;
    p.noGpgs = true;
    p.saleId = 4;
    p.saleEndTime = FileTime::FromFileTime(133485408000000001);
    p.disableAskLike = true;
    p.avatarId = 3;
    p.rating = 1500;
    p.netScore = 80;
    p.netLastTime = FileTime::FromFileTime(133485408000000002);
    p.userId = 9007199254740993;
    p.socialId = "fb77";
    p.socialAutologin = true;
    p.socialType = SOCIAL_TYPE::STEAM;
    p.failCounter = 2;
    p.levelParamsVersion = {1};
    p.lbLevelVersion = {2, 3};
    p.rocketLevelVersion = {4};
    p.multiplayerVersion = {5, 6, 7};
    p.gameParamsVersion = 8;
    p.letters = {SueLetter()};
    p.levelKeys = {LevelKeys(57)};
    p.levelKeys[0].Add("k1", "Kay");
    p.pushList = {PushData(FileTime::FromFileTime(133485408000000000), PUSH_TYPES::LEVEL_UNLOCKED)};
    p.goldCounter = 11;
    p.videoBannerTimer = FileTime::FromFileTime(133485408000000003);
    p.videoCounter = 2;
    p.videoBannerTimerNoLife = FileTime::FromFileTime(133485408000000004);

    // The raw rows are checked too, because a round trip alone would not notice a change of format
    // made on both sides. 64-bit values are stored as decimal text, and isCowboy goes into the row
    // "PlaneFix" as 0 or 1.
    const PrefMap rows = SavedRows(p);
    EXPECT_EQ(std::get<std::string>(rows.at("LastTime")), "133485408000000000");
    EXPECT_EQ(std::get<std::string>(rows.at("UserID")), "9007199254740993");
    EXPECT_EQ(std::get<int32_t>(rows.at("PlaneFix")), 1);
    // The scores 0, 100 and 2000 as little-endian bytes: 00 00 00 00, 64 00 00 00, D0 07 00 00.
    EXPECT_EQ(std::get<std::string>(rows.at("LevelScores")), "AAAAAGQAAADQBwAA");
    // The rows go into a fresh store and the profile was reset by SavedRows, so what is read below
    // can come from the rows alone.
    Seed(rows);
    ProfileManager manager;
    EXPECT_FALSE(ProfileManager::isFirstRun);
    const Profile& q = *Profile::current;
    EXPECT_EQ(q.name, p.name);
    EXPECT_EQ(q.cur_level, 57);
    EXPECT_TRUE(q.cur_level_played && q.intro_showed && q.swap_used);
    EXPECT_EQ(q.christmasLevels.cur_level, 10014);
    EXPECT_TRUE(q.christmasLevels.cur_level_played);
    EXPECT_EQ(q.christmasLevelSteps, p.christmasLevelSteps);
    EXPECT_EQ(q.addLevelsMask, -2);
    EXPECT_EQ(q.crystals, 321);
    EXPECT_EQ(q.goldMoney, 77);
    EXPECT_EQ(q.lastTime, p.lastTime);
    EXPECT_EQ(q.currentShopUpgrades, p.currentShopUpgrades);
    EXPECT_EQ(q.levelScores, p.levelScores);
    EXPECT_EQ(q.levelMoney, p.levelMoney);
    EXPECT_EQ(q.levelSteps, p.levelSteps);
    EXPECT_EQ(q.levelPasses, p.levelPasses);
    EXPECT_EQ(q.bonuses, p.bonuses);
    EXPECT_EQ(q.tutorShowedMask, 0x55);
    EXPECT_EQ(q.achiev_states, p.achiev_states);
    EXPECT_EQ(q.resCounter, 2.5f);
    EXPECT_TRUE(q.extendedLife && q.extendedNetLife && q.isCowboy && q.isTokenized && q.noGpgs);
    EXPECT_TRUE(q.disableAskLike && q.socialAutologin);
    EXPECT_EQ(q.lastMsgVersion, 9);
    EXPECT_EQ(q.GetCurRocket(), "Cannon");
    EXPECT_EQ(q.splitId, p.splitId);
    EXPECT_EQ(q.splitGroup, 1);
    EXPECT_EQ(q.token, "tok");
    EXPECT_EQ(q.saleId, 4);
    EXPECT_EQ(q.saleEndTime, p.saleEndTime);
    EXPECT_EQ(q.avatarId, 3);
    EXPECT_EQ(q.rating, 1500);
    EXPECT_EQ(q.netScore, 80);
    EXPECT_EQ(q.netLastTime, p.netLastTime);
    EXPECT_EQ(q.userId, p.userId);
    EXPECT_EQ(q.socialId, "fb77");
    EXPECT_EQ(q.socialType, SOCIAL_TYPE::STEAM);
    EXPECT_EQ(q.failCounter, 2);
    EXPECT_EQ(q.levelParamsVersion, p.levelParamsVersion);
    EXPECT_EQ(q.lbLevelVersion, p.lbLevelVersion);
    EXPECT_EQ(q.rocketLevelVersion, p.rocketLevelVersion);
    EXPECT_EQ(q.multiplayerVersion, p.multiplayerVersion);
    EXPECT_EQ(q.gameParamsVersion, 8);
    EXPECT_EQ(q.letters, p.letters);
    ASSERT_EQ(q.levelKeys.size(), 1u);
    EXPECT_EQ(q.levelKeys[0].names[0], "Kay");
    EXPECT_EQ(q.pushList, p.pushList);
    EXPECT_EQ(q.goldCounter, 11);
    EXPECT_EQ(q.videoBannerTimer, p.videoBannerTimer);
    EXPECT_EQ(q.videoCounter, 2);
    EXPECT_EQ(q.videoBannerTimerNoLife, p.videoBannerTimerNoLife);
}

TEST_F(ProfileManagerTest, FlagsReadAnyNonZeroAsTrue) {
    // 7 and -1 both count as set, although a save writes 1. "PlaneFix" is the row behind isCowboy.
    SeedProgress({{"SwapUsed", int32_t{7}}, {"PlaneFix", int32_t{-1}}, {"IntroShowed", int32_t{0}}});
    ProfileManager manager;
    EXPECT_TRUE(Profile::current->swap_used);
    EXPECT_TRUE(Profile::current->isCowboy);
    EXPECT_FALSE(Profile::current->intro_showed);
}

TEST_F(ProfileManagerTest, LivesTimerRule) {
    // With these tables a full set of lives takes 5 * 30 = 150 minutes to come back, and a network
    // set 3 * 20 = 60.
    FillLifeTables();
    struct Case {
        const char* text;
        int32_t gold;
        int32_t crystals;
        double minutes; // from now; -1 for the stored time itself
    };
    // A timer that is no number, zero, negative or too large is replaced. With gold or crystals in
    // the profile the new timer lies 150 minutes ahead, as if all lives were used up; with neither
    // it is now, even though the level is 12. The last case is one tick below the refused maximum
    // and is kept exactly as stored.
    const Case cases[] = {
        {"abc", 5, 0, 150}, {"0", 5, 0, 150},
        {"-5", 5, 0, 150},  {"2650467743999999999", 5, 0, 150},
        {"abc", 0, 0, 0},   {"0", 0, 0, 0},
        {"-5", 0, 0, 0},    {"2650467743999999999", 0, 0, 0},
        {"", 0, 3, 150},    {"2650467743999999998", 5, 0, -1},
    };
    for (const Case& c : cases) {
        SeedProgress({{"LastTime", std::string(c.text)}, {"Gold", c.gold}, {"Crystals", c.crystals}});
        ProfileManager manager;
        // Copied out, so the comparison does not depend on the profile that is reset at the end of
        // the round. The tolerance of 0.1 minutes leaves six seconds for the clock to move on.
        const Timestamp t = Profile::current->lastTime;
        if (c.minutes < 0)
            EXPECT_EQ(FileTime::ToText(t), c.text);
        else
            EXPECT_NEAR(MinutesFromNow(t), c.minutes, 0.1) << c.text << " gold " << c.gold;
        Profile::current.reset();
    }

    // A missing timer follows the same rule.
    PrefMap rows = SavedRows(Progress());
    // The unchanged progress has 5 gold and 3 crystals, so the missing row leads to the 150
    // minutes.
    rows.erase("LastTime");
    Seed(rows);
    {
        ProfileManager manager;
        EXPECT_NEAR(MinutesFromNow(Profile::current->lastTime), 150, 0.1);
        Profile::current.reset();
    }

    // Network lives follow the stored network score.
    SeedProgress({{"NetLastTime", std::string("abc")}, {"NetScore", int32_t{4}}});
    ProfileManager withScore;
    // A score of 4 gives the full network wait of 3 * 20 minutes. With a score of 0 the timer
    // below is now, although the profile still has gold: gold plays no part in network lives.
    EXPECT_NEAR(MinutesFromNow(Profile::current->netLastTime), 60, 0.1);
    Profile::current.reset();
    SeedProgress({{"NetLastTime", std::string("abc")}, {"NetScore", int32_t{0}}});
    ProfileManager withoutScore;
    EXPECT_NEAR(MinutesFromNow(Profile::current->netLastTime), 0, 0.1);
}

TEST_F(ProfileManagerTest, StartUpOrderReadsNoRestoreTime) {
    // Before the shop tables are filled the restore time is 0: a damaged timer falls back to now.
    SeedProgress({{"LastTime", std::string("abc")}});
    // FillLifeTables is left out on purpose. This profile has gold, so with filled tables the same
    // damaged timer would have given 150 minutes.
    ProfileManager manager;
    EXPECT_NEAR(MinutesFromNow(Profile::current->lastTime), 0, 0.1);
}

TEST_F(ProfileManagerTest, DamagedListsLoadEmptyWhileTheRestLoads) {
    ByteWriter v999;
    v999.WriteInt32(999);
    v999.WriteInt32(0);
    std::string truncated;
    {
        // Two bytes are cut off the decoded letter before it is encoded again, so the text is
        // still Base64 but its record ends too early.
        std::vector<uint8_t> b = *Base64::Decode(ProfileManager::GetLettersString({SueLetter()}));
        b.resize(b.size() - 2);
        truncated = Base64::Encode(b);
    }
    SeedProgress({{"Pushs", Base64::Encode(v999.Bytes())}, {"Letters", truncated}});
    // Loading happens in the manager's constructor, so the capture has to exist before it or the
    // warnings would be missed.
    LogCapture log;
    ProfileManager manager;
    const Profile& p = *Profile::current;
    EXPECT_TRUE(p.pushList.empty());
    EXPECT_TRUE(p.letters.empty());
    EXPECT_EQ(p.cur_level, 12);
    EXPECT_EQ(p.name, "Kim");
    EXPECT_EQ(p.levelSteps, Progress().levelSteps);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Letters\""));
    // The unreadable text is kept under a second key as soon as the profile is loaded, before
    // SaveProfile is called.
    EXPECT_EQ(Prefs::GetString("DamagedLetters"), truncated);
}

TEST_F(ProfileManagerTest, UndecodableValuesAreKeptUnderDamaged) {
    // The same four-key record as in the parsing test, here to see what loading a whole profile
    // does with it.
    ByteWriter fourKeys;
    fourKeys.WriteInt32(1000);
    fourKeys.WriteInt32(1);
    fourKeys.WriteInt32(15);
    fourKeys.WriteInt32(4);
    for (int i = 0; i < 8; ++i)
        fourKeys.WriteString("k");
    ByteWriter claimsMany;
    claimsMany.WriteInt32(1000);
    claimsMany.WriteInt32(500);
    const std::pair<const char*, std::string> cases[] = {
        {"LevelSteps", "AQID"},                        // 3 bytes
        {"LevelScores", "%%%%"},                       // not Base64
        {"Bonuses", "AQAAAAIAAA"},                     // unpadded
        {"Keys", Base64::Encode(fourKeys.Bytes())},    // 4 keys
        {"Pushs", Base64::Encode(claimsMany.Bytes())}, // more records than bytes
        {"LbLevelVersions", "A"},                      // not Base64
    };
    for (const auto& [key, text] : cases) {
        // An older copy is placed there beforehand: the newest damaged text has to replace it.
        SeedProgress({{key, text}, {std::string("Damaged") + key, std::string("older copy")}});
        LogCapture log;
        ProfileManager manager;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
        EXPECT_EQ(Profile::current->cur_level, 12) << key;
        // This save overwrites the damaged row with the list now in memory. From here on the copy
        // is the one place where the old text still exists.
        manager.SaveProfile();
        // The copy went into the same commit as the overwrite.
        const PrefMap& stored = backend->Stored();
        EXPECT_EQ(std::get<std::string>(stored.at(std::string("Damaged") + key)), text) << key;
        EXPECT_NE(std::get<std::string>(stored.at(key)), text) << key;
        Profile::current.reset();
    }
}

TEST_F(ProfileManagerTest, ValuesOutOfBoundsLoadAsDefaultsAndAreKeptUnderDamaged) {
    // The cases below are chosen around these limits, so the assertions stop the test with a clear
    // message when the tables change. The cases then have to be moved as well.
    const ProfileManager::Limits lim = ProfileManager::CurrentLimits();
    ASSERT_EQ(lim.lastLevel, 180) << "the levels table is the shipped one";
    ASSERT_EQ(lim.maxSpellLevel, 10);
    ASSERT_EQ(lim.maxHealthLevel, 8);
    ASSERT_EQ(lim.avatarCount, 9);
    // Encodes n ones. For 100000 entries that is 400000 bytes or 533336 characters: a well-formed
    // list that is refused for its size.
    auto ints = [](size_t n) { return ProfileManager::CodeArray(std::vector<int32_t>(n, 1)); };
    // `stored` is the bad row, `copy` the text expected under "Damaged" (a number becomes its
    // decimal text), and `loaded` checks the value that took its place.
    struct Case {
        const char* key;
        PrefValue stored;
        std::string copy; // the "Damaged" copy
        std::function<bool(const Profile&)> loaded;
    };
    // A refused value falls back to its default and is not clamped: an upgrade of 99999 becomes 0,
    // not 10. The current level is the exception, as it is worked out from the completed levels,
    // hence the 5. The oversized texts are copied up to TEXT_SIZE_LIMIT and no further.
    const Case cases[] = {
        {"Gold", int32_t{-5}, "-5", [](const Profile& p) { return p.goldMoney == 0; }},
        {"Gold", std::string("xyz"), "xyz", [](const Profile& p) { return p.goldMoney == 0; }},
        {"Crystals", int32_t{-1000000}, "-1000000", [](const Profile& p) { return p.crystals == 0; }},
        {"UpgAttack", int32_t{99999}, "99999",
         [](const Profile& p) { return p.currentShopUpgrades.attackLevel == 0; }},
        {"UpgPower", int32_t{-3}, "-3",
         [](const Profile& p) { return p.currentShopUpgrades.powerupLevel == 0; }},
        {"UpgUlmaHealth", int32_t{2147483647}, "2147483647",
         [](const Profile& p) { return p.currentShopUpgrades.ulmaHealthLevel == 0; }},
        {"UpgUlmaHealth", int32_t{9}, "9",
         [](const Profile& p) { return p.currentShopUpgrades.ulmaHealthLevel == 0; }},
        {"CurLevel", int32_t{0}, "0", [](const Profile& p) { return p.cur_level == 5; }},
        {"CurLevel", int32_t{182}, "182", [](const Profile& p) { return p.cur_level == 5; }},
        {"CurLevel", int32_t{21000}, "21000", [](const Profile& p) { return p.cur_level == 5; }},
        {"AvatarID", int32_t{-1}, "-1", [](const Profile& p) { return p.avatarId == 0; }},
        {"AvatarID", int32_t{99999}, "99999", [](const Profile& p) { return p.avatarId == 0; }},
        {"ResCount", std::string("1.5"), "1.5", [](const Profile& p) { return p.resCounter == 0; }},
        {"LevelSteps", ints(100000), ints(100000).substr(0, ProfileManager::TEXT_SIZE_LIMIT),
         [](const Profile& p) { return p.levelSteps.empty(); }},
        {"Name", std::string(10 << 20, 'n'), std::string(ProfileManager::TEXT_SIZE_LIMIT, 'n'),
         [](const Profile& p) { return p.name.empty(); }},
    };
    for (const Case& c : cases) {
        // The label is cut to 20 characters, since one of the copies comes from a name of ten
        // million letters.
        SCOPED_TRACE(c.key + (" = " + c.copy.substr(0, 20)));
        SeedProgress({{c.key, c.stored}});
        LogCapture log;
        ProfileManager manager;
        const Profile& p = *Profile::current;
        EXPECT_TRUE(c.loaded(p));
        // The rest of the profile is kept.
        EXPECT_EQ(p.splitId, "12345678901");
        // Exactly one warning shows that a bad value does not make the loader doubt the other
        // rows.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Problems();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + c.key + "\"")) << log.Problems();
        manager.SaveProfile();
        const PrefMap& stored = backend->Stored();
        EXPECT_EQ(std::get<std::string>(stored.at(std::string("Damaged") + c.key)), c.copy);
        // After the save the row itself holds the replacement, so the next start finds a valid
        // value.
        EXPECT_NE(stored.at(c.key), c.stored);
        Profile::current.reset();
    }
    // The edges themselves load as they are: a finished game is one past the last level.
    SeedProgress({{"CurLevel", int32_t{181}},
                  {"UpgAttack", int32_t{10}},
                  {"AvatarID", int32_t{8}},
                  {"Gold", int32_t{2147483647}}});
    // 181 is 180 + 1, 10 is the highest attack level, 8 is the last index of 9 avatars, and the
    // gold is the largest 32-bit number. No warning may appear for these.
    LogCapture log;
    ProfileManager manager;
    EXPECT_EQ(Profile::current->cur_level, 181);
    EXPECT_EQ(Profile::current->currentShopUpgrades.attackLevel, 10);
    EXPECT_EQ(Profile::current->avatarId, 8);
    EXPECT_EQ(Profile::current->goldMoney, 2147483647);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Problems();
}

TEST_F(ProfileManagerTest, AStoreRepairedWithoutTheProfileTellsThePlayer) {
    // A store that loads no rows but carries a repair note. The missing rows look just like a
    // first start; the note is what tells a lost profile from a new player.
    class Repaired final : public PrefsBackend {
    public:
        PrefMap Load() override { return {}; }
        bool Commit(const PrefsChanges&, const PrefMap&) override { return true; }
        std::string Describe() const override { return "repaired"; }
        std::string RepairNote() const override { return "settings.db was damaged"; }
    };
    Prefs::Open(std::make_unique<Repaired>());
    // The notice is static and outlives the manager, so it is cleared to make sure that this start
    // sets it.
    ProfileManager::startNotice.clear();
    LogCapture log;
    ProfileManager manager;
    EXPECT_TRUE(ProfileManager::isFirstRun);
    EXPECT_EQ(ProfileManager::startNotice, ProfileManager::kNoticeReset);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the progress was reset: settings.db was damaged"));
    ProfileManager::startNotice.clear();
    // A first start on a sound store tells nothing.
    Prefs::OpenMemory();
    // The new profile of the first manager is dropped so that the second one starts on the empty
    // store without it.
    Profile::current.reset();
    ProfileManager again;
    EXPECT_EQ(ProfileManager::startNotice, "");
}

TEST_F(ProfileManagerTest, EmptyTextLoadsEmptyWithoutACopy) {
    // An empty list is saved as empty text, so reading one back is normal and must not be treated
    // as damage.
    SeedProgress({{"LevelSteps", std::string()}, {"Letters", std::string()}});
    ProfileManager manager;
    EXPECT_TRUE(Profile::current->levelSteps.empty());
    EXPECT_FALSE(Prefs::HasKey("DamagedLevelSteps"));
    EXPECT_FALSE(Prefs::HasKey("DamagedLetters"));
}

TEST_F(ProfileManagerTest, BadCurrentLevelKeepsTheProfile) {
    // `curLevel` without a value stands for a row that is absent, and `logged` is how the warning
    // shows what was found: numbers bare, texts in quotes, an absent row as "(missing)".
    struct Case {
        const char* what;
        std::optional<PrefValue> curLevel;
        std::string logged;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "(missing)"},
        {"negative", PrefValue{int32_t{-3}}, "-3"},
        {"too high", PrefValue{int32_t{21001}}, "21001"},
        {"text", PrefValue{std::string("x7")}, "\"x7\""},
    };
    for (const Case& c : cases) {
        // The saved level is 12, but once its row is unusable that number is lost. The level is
        // rebuilt as the highest completed one plus 1, 4 + 1 = 5, and the player keeps the rest of
        // the profile.
        PrefMap rows = SavedRows(Progress());
        if (c.curLevel)
            rows.insert_or_assign("CurLevel", *c.curLevel);
        else
            rows.erase("CurLevel");
        Seed(rows);
        LogCapture log;
        ProfileManager manager;
        const Profile& p = *Profile::current;
        EXPECT_FALSE(ProfileManager::isFirstRun) << c.what;
        // Level 4 is the highest completed one.
        EXPECT_EQ(p.cur_level, 5) << c.what;
        EXPECT_EQ(p.name, "Kim") << c.what;
        EXPECT_EQ(p.splitId, "12345678901") << c.what;
        EXPECT_EQ(p.goldMoney, 5) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"CurLevel\" holds " + c.logged)) << c.what << "\n"
                                                                                       << log.Problems();
        manager.SaveProfile();
        // The save writes the rebuilt level back as a number, also where the row had held a text
        // or was absent.
        EXPECT_EQ(std::get<int32_t>(backend->Stored().at("CurLevel")), 5) << c.what;
        Profile::current.reset();
    }

    // Without completed levels the current level is the first.
    Profile fresh = Progress();
    fresh.levelSteps.clear();
    PrefMap rows = SavedRows(fresh);
    rows.erase("CurLevel");
    Seed(rows);
    ProfileManager manager;
    EXPECT_EQ(Profile::current->cur_level, 1);
}

TEST_F(ProfileManagerTest, SpecialPointerIsNormalisedOnLoad) {
    Profile p = Progress();
    // A special level of 0 is not valid. Loading moves it to 10011, and the played flag and the
    // steps go with the old position.
    p.christmasLevels = {0, true};
    p.christmasLevelSteps = {0, 5};
    Seed(SavedRows(p));
    {
        ProfileManager manager;
        EXPECT_EQ(Profile::current->christmasLevels.cur_level, 10011);
        EXPECT_FALSE(Profile::current->christmasLevels.cur_level_played);
        EXPECT_TRUE(Profile::current->christmasLevelSteps.empty());
    }
    // The check called directly: at 10011 and not yet played, there can be no steps from earlier
    // levels, so they are dropped. With the level played the steps are kept, both entries.
    Profile q;
    q.christmasLevels = {10011, false};
    q.christmasLevelSteps = {0, 5};
    ProfileManager::ChristmassCheck(q);
    EXPECT_TRUE(q.christmasLevelSteps.empty());
    q.christmasLevels = {10011, true};
    q.christmasLevelSteps = {0, 5};
    ProfileManager::ChristmassCheck(q);
    EXPECT_EQ(q.christmasLevelSteps.size(), 2u);
}

TEST_F(ProfileManagerTest, ResetKeepsTimersSegmentAndSplitId) {
    ProfileManager manager;
    Profile& old = *Profile::current;
    old.cur_level = 30;
    old.goldMoney = 900;
    old.lastTime = FileTime::FromFileTime(133485408000000000);
    old.netLastTime = FileTime::FromFileTime(133485408000000001);
    old.videoBannerTimer = FileTime::FromFileTime(133485408000000002);
    old.videoBannerTimerNoLife = FileTime::FromFileTime(133485408000000003);
    old.videoCounter = 3;
    old.isCowboy = true;
    old.isTokenized = true;
    old.saleId = 6;
    old.splitId = "55555555555";
    old.splitGroup = 2;
    old.gameParamsVersion = 4;
    old.multiplayerVersion = {9};
    // A copy and not a reference, because the reset changes the current profile and the old values
    // are needed for the comparison.
    const Profile before = old;
    const int commits = backend->CommitCount();

    // The progress goes back to that of a new player, while timers, sale, split id and group, and
    // the parameter versions are carried over. Keeping the life timers means that a reset can't be
    // used to refill lives.
    manager.ResetProfile();
    const Profile& p = *Profile::current;
    EXPECT_EQ(p.name, "Player");
    EXPECT_EQ(p.cur_level, 1);
    EXPECT_EQ(p.goldMoney, 0);
    EXPECT_EQ(p.lastTime, before.lastTime);
    EXPECT_EQ(p.netLastTime, before.netLastTime);
    EXPECT_EQ(p.videoBannerTimer, before.videoBannerTimer);
    EXPECT_EQ(p.videoBannerTimerNoLife, before.videoBannerTimerNoLife);
    EXPECT_EQ(p.videoCounter, 3);
    EXPECT_TRUE(p.isCowboy);
    EXPECT_TRUE(p.isTokenized);
    EXPECT_EQ(p.saleId, 6);
    EXPECT_EQ(p.splitId, "55555555555");
    EXPECT_EQ(p.splitGroup, 2);
    EXPECT_EQ(p.gameParamsVersion, 4);
    EXPECT_EQ(p.multiplayerVersion, before.multiplayerVersion);
    EXPECT_EQ(p.christmasLevels.cur_level, 10011);
    // The reset stores its result itself, in a single commit.
    EXPECT_EQ(backend->CommitCount(), commits + 1);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 1);

    // Without a split id a new one is drawn and the group is none.
    Profile::current->splitId.clear();
    Profile::current->splitGroup = 1;
    manager.ResetProfile();
    EXPECT_EQ(Profile::current->splitId.size(), 11u);
    EXPECT_EQ(Profile::current->splitGroup, 0);
}

TEST_F(ProfileManagerTest, SetProfileFillsZeroTimers) {
    auto p = std::make_shared<Profile>();
    // A default timestamp stands for a timer that was never set.
    p->lastTime = Timestamp{};
    p->netLastTime = Timestamp{};
    ProfileManager::SetProfile(p);
    // The same object becomes the current profile, with no copy made, so the timers filled in by
    // SetProfile are visible through `p`.
    EXPECT_EQ(Profile::current, p);
    EXPECT_NEAR(MinutesFromNow(p->lastTime), 0, 0.1);
    EXPECT_NEAR(MinutesFromNow(p->netLastTime), 0, 0.1);
}

TEST_F(ProfileManagerTest, ClearPrefsKeepsLaunchersSegmentAndVideoTimer) {
    ProfileManager manager;
    ASSERT_EQ(ProfileManager::ClearedKeys().size(), 46u);
    // A key that is not part of the profile, set without a save of its own. It appears among the
    // stored rows below because ClearPrefs commits.
    Prefs::SetString("Other", "x");
    manager.ClearPrefs();
    for (const char* key : ProfileManager::ClearedKeys())
        EXPECT_FALSE(backend->Stored().contains(key)) << key;
    for (const char* key :
         {"Rockets", "PlaneFix", "VideoTimer", "CurRocket", "LbLevelVersions", "NetLastTime", "Other"})
        EXPECT_TRUE(backend->Stored().contains(key)) << key;
    // The constructor stored 61 rows, 46 of them are removed and "Other" is added, which leaves
    // 16. A new profile key changes the 61, and also the 46 if it is to be cleared.
    EXPECT_EQ(backend->Stored().size(), 61u - 46u + 1u);
}

} // namespace
} // namespace bd
