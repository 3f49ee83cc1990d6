/*
 * Exercises the achievement manager from event to stored progress. Static Send passes an event to
 * the current manager, which advances its states and tells the OnComplete listeners about a win.
 * Progress is stored by position, either as scrambled Base64 text that opens with a count or as a
 * compact form of four bytes per state. Both ways of restoring reset the states they get no data
 * for. The fixture tests build the achievements first and the manager after them, since activating
 * the manager creates the states.
 */
#include "profile/achievements/AchievementManager.h"

#include "engine/codec/Base64.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/profile/achievements/AchievementsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace bd {
namespace {

TEST(AchievementManager, XorScramblesInPlaceAndTwiceRestores) {
    std::vector<uint8_t> bytes = {0x00, 0x01, 0xff, 0x41, 0x10};
    const std::vector<uint8_t> original = bytes;
    std::vector<uint8_t>& same = AchievementManager::Xor(bytes, "AB");
    EXPECT_EQ(&same, &bytes);
    // The key repeats over the bytes: 0x00 with 'A' (0x41) gives 0x41, 0x01 with 'B' (0x42) gives
    // 0x43, then 0xff with 'A' again gives 0xbe.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x41, 0x43, 0xbe, 0x03, 0x51}));
    AchievementManager::Xor(bytes, "AB");
    EXPECT_EQ(bytes, original);
}

TEST(AchievementManager, XorWithAnEmptyKeyChangesNothing) {
    std::vector<uint8_t> bytes = {1, 2, 3};
    AchievementManager::Xor(bytes, "");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(AchievementManager, XorTakesKeyCharactersAsBytes) {
    std::vector<uint8_t> bytes = {0x00, 0x00};
    // One key character covers both bytes. Where char is signed this one is negative, yet it must
    // act as 0xe9.
    AchievementManager::Xor(bytes, "\xe9");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xe9, 0xe9}));
}

// Game code may send events at any time, so Send has to cope with there being no manager, with or
// without a value.
TEST(AchievementManager, EventsWithoutAManagerAreDropped) {
    EXPECT_EQ(AchievementManager::instance(), nullptr);
    EXPECT_NO_THROW({
        AchievementManager::Send(Achieve::EVENT::PLAYER_FIRE);
        AchievementManager::Send(Achieve::EVENT::COLLAPSE_COUNT, 5);
    });
}

TEST(AchievementManager, SecondManagerIsReported) {
    LogCapture log;
    GameObject::Create("A")->AddComponent<AchievementManager>();
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Multiple instances"));
    GameObject::Create("B")->AddComponent<AchievementManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Multiple instances of Singleton AchievementManager founded!"));
}

using namespace achtest;

// Gives the fixture tests a suite of their own, because googletest does not let TEST and TEST_F
// share one suite name.
class AchievementManagerTest : public AchievementsTest {};

TEST_F(AchievementManagerTest, AnyShotCompletesOnceAndObtainedStatesAreSkipped) {
    Achievement* shot = Add("FirstShot", Seq(OP::ANY, {EV::PLAYER_FIRE}));
    AchievementManager* m = MakeManager();
    std::vector<std::string> heard;
    GameObject* owner = GameObject::Create("Listener");
    AchievementManager::OnComplete.Add(owner, [&](Achievement& a) { heard.push_back(a.name); });
    AchievementManager::Send(EV::PLAYER_FIRE);
    ASSERT_EQ(m->states.size(), 1u);
    EXPECT_TRUE(m->states[0].obtained);
    EXPECT_TRUE(m->states[0].isFresh);
    EXPECT_EQ(heard, std::vector<std::string>{"FirstShot"});
    EXPECT_TRUE(gm->forceSaveProfile.load());
    // Cleared by hand so that any further progress on the won state would show up as a nonzero
    // value.
    m->states[0].winDataBits = 0;
    AchievementManager::Send(EV::PLAYER_FIRE);
    EXPECT_EQ(m->states[0].winDataBits, 0) << "an obtained state is not advanced";
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(m->states[0].parent.get(), shot);
}

TEST_F(AchievementManagerTest, CompletionWithoutAListenerRequestsNoSave) {
    Add("FirstShot", Seq(OP::ANY, {EV::PLAYER_FIRE}));
    AchievementManager* m = MakeManager();
    // A listener whose owner is gone is dropped, and counts as none.
    GameObject* owner = GameObject::Create("Listener");
    int calls = 0;
    AchievementManager::OnComplete.Add(owner, [&](Achievement&) { ++calls; });
    World::Destroy(owner);
    // The destroyed owner is gone after a frame step, so the event must come after it.
    Engine::StepFrame();
    AchievementManager::Send(EV::PLAYER_FIRE);
    // The win itself does not depend on a listener; the request to save the profile does.
    EXPECT_TRUE(m->states[0].obtained);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(gm->forceSaveProfile.load());
}

TEST_F(AchievementManagerTest, DisabledManagerIgnoresEventsUntilInit) {
    Add("FirstShot", Seq(OP::ANY, {EV::PLAYER_FIRE}));
    GameObject* go = GameObject::Create("AchivementManager");
    // The object stays inactive while it is filled, so that activation finds both the achievement
    // and the disabled flag.
    go->SetActive(false);
    AchievementManager* m = go->AddComponent<AchievementManager>();
    m->achievements.emplace_back(owned[0].get());
    m->disableAchMngr = true;
    go->SetActive(true);
    EXPECT_TRUE(m->states.empty()) << "no Init while disabled";
    AchievementManager::Send(EV::PLAYER_FIRE);
    m->disableAchMngr = false;
    m->Init();
    ASSERT_EQ(m->states.size(), 1u);
    // The shot sent while disabled was dropped, not queued: Init creates a state without progress.
    EXPECT_FALSE(m->states[0].obtained);
    AchievementManager::Send(EV::PLAYER_FIRE);
    EXPECT_TRUE(m->states[0].obtained);
}

TEST_F(AchievementManagerTest, ChecksReportEachDefectWithTheAssetName) {
    Achievement* bare = Add("Bare", Seq(OP::ANY, {}));
    // Add fills in both text ids, so they are emptied here; the icon is missing because Add never
    // sets one.
    bare->strIdName.clear();
    bare->strIdDesc.clear();
    AchievementManager* m = MakeManager();
    LogCapture log;
    m->CheckAchieves();
    for (const char* line :
         {"Achivement \"Bare\" has no win sequences", "Achivement \"Bare\" icon not set",
          "Achivement \"Bare\" invalid Str Id Name", "Achivement \"Bare\" invalid Str Id Desc"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    // One error for each of the four defects and no others.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    m->achievements.emplace_back(nullptr);
    m->InitAchievStates();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Null achievement."));
    // The null entry still gets a state, which keeps each state at the index of its achievement.
    EXPECT_EQ(m->states.size(), 2u);
}

TEST_F(AchievementManagerTest, StoredTextRoundTripsAndNeedsItsKey) {
    for (const char* name : {"A", "B", "C"})
        Add(name, Seq(OP::ALL_STRICT, {EV::START_LEVEL, EV::WIN_GAME}));
    AchievementManager* m = MakeManager("secret");
    m->states[0].obtained = true;
    m->states[1].isFresh = true;
    // A negative number shows that the sign survives the trip through bytes.
    m->states[1].winDataBits = -5;
    m->states[2].resetDataBits = 123456;
    const std::string text = m->StoreToString();
    // count, then 10 bytes per state, scrambled.
    std::optional<std::vector<uint8_t>> raw = Base64::Decode(text);
    ASSERT_TRUE(raw);
    ASSERT_EQ(raw->size(), 4u + 3 * 10);
    std::vector<uint8_t> plain = *raw;
    AchievementManager::Xor(plain, "secret");
    // The count is stored low byte first, so 3 is in byte 0. The first state begins at byte 4 with
    // its obtained flag.
    EXPECT_EQ(plain[0], 3);
    EXPECT_EQ(plain[4], 1);
    EXPECT_NE(*raw, plain);

    EXPECT_TRUE(m->RestoreFromString(text));
    EXPECT_TRUE(m->states[0].obtained);
    EXPECT_TRUE(m->states[1].isFresh);
    EXPECT_EQ(m->states[1].winDataBits, -5);
    EXPECT_EQ(m->states[2].resetDataBits, 123456);

    m->storeKey = "other";
    // The first byte now reads 3 ^ 's' ^ 'o' = 0x1f instead of 3, so the count no longer fits the
    // three states. The refusal also resets the states.
    EXPECT_FALSE(m->RestoreFromString(text)) << "another key reads another count";
    EXPECT_FALSE(m->states[0].obtained);
}

TEST_F(AchievementManagerTest, ShorterTextRestoresItsLeadingStatesAndLongerNothing) {
    for (const char* name : {"A", "B"})
        Add(name, Seq(OP::ANY, {EV::WIN_GAME}));
    AchievementManager* two = MakeManager();
    two->states[0].obtained = true;
    two->states[1].winDataBits = 7;
    const std::string oldText = two->StoreToString();
    // The first manager has to be gone before the next is made, or there would be two instances.
    World::Destroy(two->gameObject());
    Engine::StepFrame();

    // Ten bytes per state leave no room for a name, so progress is matched by position. New
    // achievements must go at the end; one inserted earlier would take over its neighbour's
    // progress.
    Add("Appended", Seq(OP::ANY, {EV::WIN_GAME}));
    AchievementManager* three = MakeManager();
    // Set beforehand to show that a restore clears a state for which the text has no data.
    three->states[2].obtained = true;
    EXPECT_TRUE(three->RestoreFromString(oldText));
    EXPECT_TRUE(three->states[0].obtained);
    EXPECT_EQ(three->states[1].winDataBits, 7);
    EXPECT_FALSE(three->states[2].obtained) << "the appended achievement starts fresh";

    three->states[2].obtained = true;
    const std::string longText = three->StoreToString();
    // The text now holds three states for a manager with two, and is refused as a whole instead of
    // being cut to fit.
    three->states.pop_back();
    EXPECT_FALSE(three->RestoreFromString(longText));
    EXPECT_FALSE(three->states[0].obtained) << "nothing is restored, everything reset";
}

TEST_F(AchievementManagerTest, DamagedTextRestoresNothing) {
    Add("A", Seq(OP::ANY, {EV::WIN_GAME}));
    AchievementManager* m = MakeManager();
    m->states[0].obtained = true;
    const std::string good = m->StoreToString();
    std::vector<uint8_t> truncated = *Base64::Decode(good);
    // One state takes 4 + 10 = 14 bytes; the 11 left still announce one state but hold just 7
    // bytes of it.
    truncated.resize(truncated.size() - 3);
    for (const std::string& text : {std::string(), std::string("not base64!"), Base64::Encode(truncated),
                                    Base64::Encode(std::vector<uint8_t>{})}) {
        // Set again for each text, because every refusal resets the state.
        m->states[0].obtained = true;
        EXPECT_FALSE(m->RestoreFromString(text)) << text;
        EXPECT_FALSE(m->states[0].obtained) << text;
    }
    // A negative count.
    std::vector<uint8_t> negative = {0xff, 0xff, 0xff, 0xff};
    // Scrambled with the fixture's default key, so that the manager unscrambles the four 0xff
    // bytes and reads a count of -1.
    AchievementManager::Xor(negative, "k3y");
    EXPECT_FALSE(m->RestoreFromString(Base64::Encode(negative)));
}

TEST_F(AchievementManagerTest, CompactFormCarriesLowBytesAndWholeGroups) {
    for (const char* name : {"A", "B", "C", "D", "E"})
        Add(name, Seq(OP::ANY, {EV::WIN_GAME}, 1000));
    AchievementManager* m = MakeManager();
    m->states[0].winDataBits = 300;
    m->states[0].obtained = true;
    m->states[1].isFresh = true;
    m->states[1].resetDataBits = 2;
    m->states[2].winDataBits = 9;
    std::vector<uint8_t> bytes = m->ToBytes();
    ASSERT_EQ(bytes.size(), 20u);
    // Only the low byte of a progress number is kept: 300 - 256 = 44. Larger counts do not survive
    // this form.
    EXPECT_EQ(bytes[2], 44);
    m->RestoreFromBytes(bytes);
    EXPECT_EQ(m->states[0].winDataBits, 44);
    EXPECT_TRUE(m->states[0].obtained);
    // Ten bytes are two whole groups of four and two left over, so states 0 and 1 are restored and
    // state 2 loses its 9.
    bytes.resize(10);
    m->RestoreFromBytes(bytes);
    EXPECT_TRUE(m->states[0].obtained);
    EXPECT_TRUE(m->states[1].isFresh);
    EXPECT_EQ(m->states[1].resetDataBits, 2);
    EXPECT_EQ(m->states[2].winDataBits, 0) << "a partial group restores nothing";
    // Three bytes hold no whole group, so even the first state is reset.
    bytes.resize(3);
    m->RestoreFromBytes(bytes);
    EXPECT_FALSE(m->states[0].obtained);
}

TEST_F(AchievementManagerTest, FreshListLeavesOutTheLevelsSnapshot) {
    for (const char* name : {"A", "B", "C"})
        Add(name, Seq(OP::ANY, {EV::WIN_GAME}));
    AchievementManager* m = MakeManager();
    EXPECT_EQ(AchievementManager::GetFreshAchievements()->size(), 0u);
    m->states[1].isFresh = true;
    m->DoSnapShotFreshAchievements();
    // B was already fresh when the snapshot was taken, so it counts only when the snapshot is
    // included.
    EXPECT_FALSE(m->IsFreshAchievements(false));
    EXPECT_TRUE(m->IsFreshAchievements(true));
    m->states[2].isFresh = true;
    EXPECT_EQ(*AchievementManager::GetFreshAchievements(), std::vector<Achievement*>{owned[2].get()});
    m->ResetSnapShotFreshAchievements();
    EXPECT_EQ(m->_GetFreshAchievements(), (std::vector<Achievement*>{owned[1].get(), owned[2].get()}));
    m->ResetFreshStatus(owned[1].get());
    EXPECT_FALSE(m->states[1].isFresh);
    m->ResetFreshStatus();
    EXPECT_FALSE(m->IsFreshAchievements(true));
    World::Destroy(m->gameObject());
    Engine::StepFrame();
    // Without a manager the answer is no list at all, unlike the empty list a manager gives when
    // nothing is fresh.
    EXPECT_FALSE(AchievementManager::GetFreshAchievements().has_value());
}

} // namespace
} // namespace bd
