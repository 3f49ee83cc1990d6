// Reminders, stored pushes, remote push messages and the push token.
#include "profile/PushManager.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/LangTable.h"
#include "profile/AnalyticManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/foundation/GameManagerFixture.h"

#include <chrono>
#include <string>
#include <vector>

namespace bd {
namespace {

using namespace std::chrono;

// Spawns a game, then replaces the static shop parameters, clock and event sink with controlled
// ones. These outlive the test, so TearDown has to put them back.
class PushManagerTest : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
        standalone = gm->buildData->standalone;
        gm->buildData->standalone = false;
        savedParams = ShopDB::intParamsArray;
        // The other parameters become 0, so a test depends just on the two set below: five lives,
        // and 30 minutes to restore one.
        ShopDB::intParamsArray.assign(ShopDB::SERVICE_COUNT, 0);
        ShopDB::intParamsArray[static_cast<size_t>(ShopDB::SERVICE_INDEXES::LIFES_COUNT)] = 5;
        ShopDB::intParamsArray[static_cast<size_t>(ShopDB::SERVICE_INDEXES::RESTORE_ONE_LIFE_TIME)] = 30;
        now = FileTime::Now();
        // The lambda reads the member on each call, so game time stands still unless a test
        // changes now. It captures this and must be removed before the fixture is destroyed.
        GameManager::clock = [this] { return now; };
        AnalyticManager::sink = [this](const std::string& n, const std::string& p) {
            // An event is recorded as its name, a bar and its parameters, the form that the tests
            // compare.
            events.push_back(n + "|" + p);
        };
        Profile::current->letters.clear();
        // This is the source of Level=03 in the expected events, where the level is padded to two
        // digits.
        Profile::current->cur_level = 3;
    }
    void TearDown() override {
        // Goes through gm, so it has to run before the base TearDown.
        gm->buildData->standalone = standalone;
        ShopDB::intParamsArray = savedParams;
        GameManager::clock = nullptr;
        AnalyticManager::sink = nullptr;
        States::select_level.showLettersWindow = false;
        GameManagerTest::TearDown();
    }

    GameManager* gm = nullptr;
    bool standalone = false;
    std::vector<int32_t> savedParams;
    Timestamp now{};
    std::vector<std::string> events;
};

// FireDelayMs takes the wanted delay in hours and the local time, and returns milliseconds. A
// reminder due from 21:00 to 09:59 moves by whole hours to the next time the hour is 10, keeping
// its minutes.
TEST(PushManager, RemindersAtNightOrEarlyMorningMoveToTen) {
    struct Case {
        int hour, minute, hours;
        int64_t expectMinutes;
    };
    // Expected values are the wanted hours plus the shift. From 16:15, six hours lead to 22:15,
    // and 12 more reach 10:15, giving 18 hours. The pairs 14:59 and 15:00, and 3:59 with its due
    // time of 09:59, pin the edges of the quiet period.
    const Case cases[] = {
        {16, 15, 6, (6 + 12) * 60}, // due 22:15: 10:15 next day
        {1, 40, 6, (6 + 3) * 60},   // due 07:40: 10:40
        {14, 59, 6, 6 * 60},        // due 20:59: unchanged
        {15, 0, 6, (6 + 13) * 60},  // due 21:00: 10:00 next day
        {3, 59, 6, 7 * 60},         // due 09:59: 10:59
        {12, 0, 168, 168 * 60},     // a week later at 12:00
    };
    for (const Case& c : cases) {
        const sys_seconds local = sys_days{2026y / 3 / 10} + hours(c.hour) + minutes(c.minute);
        EXPECT_EQ(PushManager::FireDelayMs(c.hours, local), c.expectMinutes * 60'000)
            << c.hour << ":" << c.minute;
    }
}

TEST(PushManager, NumberMarkersBecomeEmoji) {
    // Markers (0) and (1) are replaced by UTF-8 bytes, while the unknown (2) stays as text. The
    // literal is split before b because b is a hex digit and would be read as part of the escape
    // \xB1.
    EXPECT_EQ(PushManager::changeNumberToEmoji("a(0)b(1)(2)"), "a\xF0\x9F\x98\xB1"
                                                               "b\xE2\x9D\xA4\xEF\xB8\x8F(2)");
}

TEST_F(PushManagerTest, TheFiveRemindersAreRecordedUnderTheGamesChannel) {
    // The record is static and may already hold entries, so it is emptied first. Preparing twice
    // must still leave one channel and five reminders, which means a repeated call replaces
    // entries and does not add to them.
    PushManager::record = {};
    PushManager::instance().PrepareNotifications();
    PushManager::instance().PrepareNotifications();
    ASSERT_EQ(PushManager::record.channels.size(), 1u);
    const NotificationChannel& ch = PushManager::record.channels[0];
    EXPECT_EQ(ch.id, "default");
    EXPECT_EQ(ch.name, "Beadline");
    EXPECT_EQ(ch.importance, 3);
    EXPECT_EQ(ch.lightColor, (Rgba{255, 0, 255, 255}));
    ASSERT_EQ(PushManager::record.notifications.size(), 5u);
    const std::pair<int, const char*> intents[] = {
        {1, "intent1"}, {2, "intent2"}, {3, "intent3"}, {4, "2000"}, {5, "8000"}};
    for (const auto& [id, intent] : intents) {
        // at() throws for a missing id, so an absent reminder fails the test and is not created
        // empty.
        const LocalNotification& n = PushManager::record.notifications.at(id);
        EXPECT_EQ(n.intent, intent);
        EXPECT_EQ(n.channel, "default");
        EXPECT_EQ(n.bigIcon, "app_icon");
        EXPECT_EQ(n.backgroundColor, (Rgba{255, 68, 68, 255}));
        EXPECT_FALSE(n.message.empty());
        // A key left in the text would mean that the language lookup failed, and a bracket would
        // mean that an emoji marker was not replaced.
        EXPECT_EQ(n.message.find("PUSH_NOTIFICATION"), std::string::npos) << "text of id " << id;
        EXPECT_EQ(n.message.find("("), std::string::npos) << "markers of id " << id;
    }
    // The last reminder is due in a week, 604,800,000 ms. The check is a lower bound because
    // moving it out of the night can only lengthen the delay.
    EXPECT_GE(PushManager::record.notifications.at(5).delayMs, int64_t{168} * 3'600'000);
}

TEST_F(PushManagerTest, EveryReminderHasBothLanguages) {
    const LangTable* en = Resources::LoadAsset<LangTable>("Lang/EN");
    const LangTable* ru = Resources::LoadAsset<LangTable>("Lang/RU");
    ASSERT_NE(en, nullptr);
    ASSERT_NE(ru, nullptr);
    for (const char* key :
         {"PUSH_NOTIFICATION_6", "PUSH_NOTIFICATION_12", "PUSH_NOTIFICATION_24", "PUSH_NOTIFICATION_72",
          "PUSH_NOTIFICATION_168", "NET_PROBLEMS", "NET_INET_NOT_EXIST"}) {
        EXPECT_NE(en->GetValue(key), nullptr) << key;
        EXPECT_NE(ru->GetValue(key), nullptr) << key;
    }
}

// A message is a type and a number joined by one colon, with the type given by name or by number.
// A well-formed message is reported even when it adds no letter; a malformed one does neither.
TEST_F(PushManagerTest, RemoteMessagesAddGiftLetters) {
    struct Case {
        const char* text;
        bool letter;
        CommandProcessor::LETTER_TYPE type;
        int value;
        bool reported;
    };
    using LT = CommandProcessor::LETTER_TYPE;
    // GIFT_GOLD:0 is reported and 4294967296 is not. The latter is 2^32, which would wrap to 0 in
    // 32 bits, so the pair shows that an overflowing number is rejected and not cut short.
    const Case cases[] = {
        {"GIFT_GOLD:150", true, LT::SEND_GOLD, 150, true},
        {"1:150", true, LT::SEND_GOLD, 150, true},
        {"GIFT_CRYSTALL:20", true, LT::SEND_CRISTALS, 20, true},
        {"TEXT:0", false, LT::SEND_GOLD, 0, true},
        {"GIFT_GOLD:0", false, LT::SEND_GOLD, 0, true},
        {"GIFT_GOLD:-5", false, LT::SEND_GOLD, 0, true},
        {"GIFT_GOLD", false, LT::SEND_GOLD, 0, false},
        {"X:1", false, LT::SEND_GOLD, 0, false},
        {"7:1", false, LT::SEND_GOLD, 0, false},
        {"GIFT_GOLD:abc", false, LT::SEND_GOLD, 0, false},
        {"GIFT_GOLD:4294967296", false, LT::SEND_GOLD, 0, false},
        {"GIFT_GOLD:1:2", false, LT::SEND_GOLD, 0, false},
    };
    for (const Case& c : cases) {
        Profile::current->letters.clear();
        events.clear();
        gm->OnRemoteData(c.text);
        ASSERT_EQ(Profile::current->letters.size(), c.letter ? 1u : 0u) << c.text;
        EXPECT_EQ(events.size(), c.reported ? 1u : 0u) << c.text;
        // In rows without a letter the type and value are fillers and must not be compared.
        if (!c.letter) continue;
        const Letter& l = Profile::current->letters[0];
        EXPECT_EQ(l.type, c.type) << c.text;
        EXPECT_EQ(l.remoteValue, c.value) << c.text;
        EXPECT_TRUE(l.systemLetter);
        EXPECT_TRUE(l.newLetter);
    }
    events.clear();
    gm->OnRemoteData("GIFT_GOLD:150");
    EXPECT_EQ(events, std::vector<std::string>{"PushServer_Enter|Level=03,Type=GIFT_GOLD"});
}

TEST_F(PushManagerTest, DueStoredPushesApplyAndTheRestAreDropped) {
    Profile& p = *Profile::current;
    // The restore time lies 120 minutes ahead; at 30 minutes a life, four of the five lives are
    // missing and one is left.
    p.lastTime = now + minutes(120);
    // This push is not due yet. It is dropped without effect: the life count stays at 1 and no
    // event is sent.
    p.pushList = {PushData(now + minutes(10), PUSH_TYPES::LIFE_RESTORED)};
    PushManager::instance().ProcessNotifications();
    EXPECT_TRUE(p.pushList.empty());
    EXPECT_EQ(gm->GetCurLifesCount(), 1);
    EXPECT_TRUE(events.empty());
    // All three are due. The first refills the lives to 5, and the friend's gift adds no letter
    // but is still reported, which gives three events for one letter.
    p.pushList = {PushData(now - minutes(10), PUSH_TYPES::LIFE_RESTORED),
                  PushData(now - minutes(5), PUSH_TYPES::GIFT_FROM_FRIEND),
                  PushData(now - minutes(5), PUSH_TYPES::GIFT_FROM_SYSTEM)};
    PushManager::instance().ProcessNotifications();
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    ASSERT_EQ(p.letters.size(), 1u) << "the friend's gift without a name is skipped";
    EXPECT_TRUE(p.letters[0].systemLetter);
    EXPECT_TRUE(States::select_level.showLettersWindow);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "PushLocal_Enter|Level=03,Type=LIFE_RESTORED");
    EXPECT_TRUE(p.pushList.empty());
    EXPECT_TRUE(gm->forceSaveProfile.load());
}

TEST_F(PushManagerTest, OnlyTheFirstTokenOfARunReachesTheProfile) {
    // The manager is a shared instance, so a token sent earlier in the process would block the
    // first one here.
    PushManager::instance().tokenSent = false;
    PushManager::instance().deviceToken.clear();
    Profile::current->token = "old";
    // A token equal to the stored one is ignored and does not use up the single update of the run,
    // so tok-1 can still reach the profile.
    gm->OnRegisteredId("old");
    EXPECT_EQ(PushManager::instance().deviceToken, "");
    LogCapture log;
    gm->OnRegisteredId("tok-1");
    EXPECT_EQ(Profile::current->token, "tok-1");
    gm->OnRegisteredId("tok-2");
    EXPECT_EQ(Profile::current->token, "tok-1");
    // The manager follows the newest token although the profile keeps the first one.
    EXPECT_EQ(PushManager::instance().deviceToken, "tok-2");
    // Tokens must stay out of the log, so no message captured since tok-1 arrived may contain the
    // shared prefix.
    for (const LogEntry& e : log.Entries())
        EXPECT_EQ(e.message.find("tok-"), std::string::npos) << e.message;
}

} // namespace
} // namespace bd
