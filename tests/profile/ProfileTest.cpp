/*
 * Checks the rules of Profile and LevelKeys, and how ProfileManager creates and replaces the
 * current profile. Most tests build a local Profile and call it directly, while those that need
 * the shared Profile::current assign it or construct a ProfileManager. The fixture clears that
 * pointer and switches Prefs to memory before and after a test, so no test may rely on a profile
 * left by another.
 */
#include "profile/Profile.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "profile/ByteStream.h"
#include "profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    // Runs before the test body, so Profile::current is null until the test or a ProfileManager
    // sets it.
    void SetUp() override {
        Prefs::OpenMemory();
        Profile::current.reset();
    }
    void TearDown() override {
        Profile::current.reset();
        Prefs::OpenMemory();
    }
};

TEST_F(ProfileTest, NewProfileHoldsTheStartValues) {
    const Profile p;
    EXPECT_EQ(p.name, "Player");
    EXPECT_EQ(p.cur_level, 1);
    EXPECT_EQ(p.christmasLevels.cur_level, 0);
    EXPECT_EQ(p.saleId, 1);
    EXPECT_EQ(p.rating, 1);
    EXPECT_EQ(p.socialType, SOCIAL_TYPE::FB);
    EXPECT_EQ(p.currentShopUpgrades, SpellLevels{});
    // Taken after the profile is built, so lastTime cannot be later than now; the five seconds
    // below allow for a slow run.
    const Timestamp now = FileTime::Now();
    EXPECT_LE(p.lastTime, now);
    EXPECT_GT(p.lastTime, now - std::chrono::seconds(5));
    using Minutes = std::chrono::duration<double, std::ratio<60>>;
    // The banner timers start in the past, by 120 and 10 minutes. The tolerance of 0.1 minute is
    // six seconds.
    EXPECT_NEAR(Minutes(now - p.videoBannerTimer).count(), 120, 0.1);
    EXPECT_NEAR(Minutes(now - p.videoBannerTimerNoLife).count(), 10, 0.1);
}

TEST_F(ProfileTest, LastPlayedLevelCountsAStartedCurrentLevel) {
    Profile p;
    // A current level that has not been started does not count, so level 1 gives 0 here and gives
    // 1 once its played flag is set.
    EXPECT_EQ(p.GetLastPlayedLevel(), 0);
    p.cur_level_played = true;
    EXPECT_EQ(p.GetLastPlayedLevel(), 1);
    p.christmasLevels = {10015, true};
    EXPECT_EQ(p.christmasLevels.GetLastPlayedLevel(), 10015);
}

TEST_F(ProfileTest, SplitGroupSuffixOfTheCurrentProfile) {
    // With no current profile the static call still returns an empty suffix. Groups 0 and 3 give
    // the same result below, so an empty suffix does not identify a group.
    EXPECT_EQ(Profile::GetSplitGroup(), "");
    Profile::current = std::make_shared<Profile>();
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "_1"}, {2, "_2"}, {3, ""}};
    for (auto [group, suffix] : cases) {
        Profile::current->splitGroup = group;
        EXPECT_EQ(Profile::GetSplitGroup(), suffix) << group;
    }
}

TEST_F(ProfileTest, BonusesGrowToTheKindCount) {
    Profile p;
    // Reading a kind beyond the end of the still empty array gives 0 and does not grow it; the
    // first valid write grows it to 11 entries, one for each kind from 0 to 10.
    EXPECT_EQ(p.GetBonuses(3), 0);
    p.SetBonuses(3, 7);
    ASSERT_EQ(p.bonuses.size(), 11u);
    EXPECT_EQ(p.GetBonuses(3), 7);
    EXPECT_EQ(p.GetBonusesSum(), 7);
    p.SetBonuses(10, 2);
    EXPECT_EQ(p.GetBonusesSum(), 9);
    // Kinds outside 0 to 10 change nothing.
    p.SetBonuses(11, 5);
    p.SetBonuses(-1, 5);
    EXPECT_EQ(p.bonuses.size(), 11u);
    EXPECT_EQ(p.GetBonusesSum(), 9);
    EXPECT_EQ(p.GetBonuses(-1), 0);
    // A shorter stored array keeps its values when it grows.
    p.bonuses = {0, 4};
    p.SetBonuses(5, 1);
    EXPECT_EQ(p.bonuses.size(), 11u);
    EXPECT_EQ(p.GetBonuses(1), 4);
}

TEST_F(ProfileTest, LevelResultsByLevelClass) {
    Profile p;
    p.SetLevelScore(4, 900);
    p.SetLevelCrystals(4, 12);
    // The array is indexed directly by level number, so storing level 4 needs five entries and
    // leaves 0 to 3 at zero.
    EXPECT_EQ(p.levelScores.size(), 5u);
    EXPECT_EQ(p.GetLevelScore(4), 900);
    EXPECT_EQ(p.GetLevelScore(5), 0);
    EXPECT_EQ(p.GetLevelCrystals(4), 12);
    // A lower level written later fills its existing slot; the sum is then 900 + 100 = 1000.
    p.SetLevelScore(2, 100);
    EXPECT_EQ(p.GetScoresSum(), 1000);

    // Scores and crystals are for common levels only.
    p.SetLevelScore(10011, 5);
    p.SetLevelCrystals(20003, 5);
    EXPECT_EQ(p.GetLevelScore(10011), 0);
    EXPECT_EQ(p.GetLevelCrystals(20003), 0);
    EXPECT_EQ(p.levelScores.size(), 5u);

    // Steps of special levels go to their local number.
    p.SetLevelSteps(10011, 8);
    // Level 10011 has local number 1, which makes the special array two entries long.
    ASSERT_EQ(p.christmasLevelSteps.size(), 2u);
    EXPECT_EQ(p.christmasLevelSteps[1], 8);
    EXPECT_EQ(p.GetLevelSteps(10011), 8);
    p.SetLevelSteps(3, 21);
    EXPECT_EQ(p.GetLevelSteps(3), 21);
    EXPECT_EQ(p.GetLevelSteps(20001), 0);
}

TEST_F(ProfileTest, NegativeIndexesAreIgnored) {
    Profile p;
    // Local numbers of special levels count from 10010, so 10000 and 10009 would become -10 and
    // -1. Such indexes must be dropped before an array is resized or read, which the empty arrays
    // below confirm.
    for (int level : {-1, -500, 10000, 10009}) {
        p.SetLevelScore(level, 3);
        p.SetLevelCrystals(level, 3);
        p.SetLevelSteps(level, 3);
        EXPECT_EQ(p.GetLevelScore(level), 0) << level;
        EXPECT_EQ(p.GetLevelCrystals(level), 0) << level;
        EXPECT_EQ(p.GetLevelSteps(level), 0) << level;
    }
    EXPECT_TRUE(p.levelScores.empty());
    EXPECT_TRUE(p.levelMoney.empty());
    EXPECT_TRUE(p.levelSteps.empty());
    EXPECT_TRUE(p.christmasLevelSteps.empty());
    // Special level 10010 is local number 0.
    p.SetLevelSteps(10010, 4);
    EXPECT_EQ(p.GetLevelSteps(10010), 4);
}

TEST_F(ProfileTest, CurrentLevelPerMap) {
    Profile p;
    p.cur_level = 7;
    // For a common level the argument merely selects the map: asking about level 3 returns the
    // pointer, 7. An additional level has no pointer and returns itself.
    EXPECT_EQ(p.GetCurrentLevelForLevel(3), 7);
    EXPECT_EQ(p.GetCurrentLevelForLevel(20005), 20005);
    // A pointer holding no special level starts at the first one.
    EXPECT_EQ(p.GetCurrentLevelForLevel(10015), 10011);
    // The call above also stores the corrected pointer in the profile, so it is a query with a
    // side effect.
    EXPECT_EQ(p.christmasLevels.cur_level, 10011);

    p.SetNewCurrentLevel(10014);
    EXPECT_EQ(p.christmasLevels.cur_level, 10014);
    p.christmasLevels.cur_level_played = true;
    p.cur_level_played = true;
    // Moving the common pointer clears the played flag of that map and leaves the special map's
    // flag set.
    p.SetNewCurrentLevel(9);
    EXPECT_EQ(p.cur_level, 9);
    EXPECT_FALSE(p.cur_level_played);
    EXPECT_TRUE(p.christmasLevels.cur_level_played);
    // An additional level moves no pointer, so cur_level stays at 9.
    p.SetNewCurrentLevel(20002);
    EXPECT_EQ(p.cur_level, 9);

    // On the common and special maps a replay means a level below the pointer: 8 is below 9, while
    // 9 itself is not a replay. Additional levels depend on their completion bit instead, so 20002
    // changes its answer once it is marked complete.
    EXPECT_TRUE(p.IsReplayOldLevels(8));
    EXPECT_FALSE(p.IsReplayOldLevels(9));
    EXPECT_TRUE(p.IsReplayOldLevels(10013));
    EXPECT_FALSE(p.IsReplayOldLevels(10014));
    EXPECT_FALSE(p.IsReplayOldLevels(20002));
    p.SetAdditionalLevelComplete(20002);
    EXPECT_TRUE(p.IsReplayOldLevels(20002));
    EXPECT_FALSE(p.IsReplayOldLevels(30002));
}

TEST_F(ProfileTest, AdditionalLevelsAreMaskBits) {
    Profile p;
    p.SetAdditionalLevelComplete(20001);
    p.SetAdditionalLevelComplete(20032);
    // Local number n uses bit n - 1: 20001 sets bit 0 and 20032 sets bit 31. The cast to unsigned
    // keeps bit 31 from being compared as a sign.
    EXPECT_EQ(static_cast<uint32_t>(p.addLevelsMask), 0x80000001u);
    EXPECT_TRUE(p.IsAdditioanlLevelComplete(20001));
    EXPECT_FALSE(p.IsAdditioanlLevelComplete(20002));

    // Local number 33 is beyond the mask: logged, and bit 0 is tested.
    LogCapture log;
    EXPECT_TRUE(p.IsAdditioanlLevelComplete(20033));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unsupported additional level: 33"));
    // Here bit 1 is set and bit 0 is clear, so the answer turns false. The true result above came
    // from the bit of level 20001.
    p.addLevelsMask = 2;
    EXPECT_FALSE(p.IsAdditioanlLevelComplete(33));
}

TEST_F(ProfileTest, PassesAndLaunchers) {
    Profile p;
    EXPECT_FALSE(p.GetPassForLevel(12));
    p.levelPasses = {4, 12};
    EXPECT_TRUE(p.GetPassForLevel(12));

    // An empty name counts as bought, so having no launcher selected needs no entry in the list.
    EXPECT_TRUE(p.IsRocketBuyed(""));
    EXPECT_FALSE(p.IsRocketBuyed("Cannon"));
    // Bought launchers are kept in one string, with a comma after each name, including the last.
    p.rockets = "Cannon,Crossbow,";
    EXPECT_TRUE(p.IsRocketBuyed("Crossbow"));
    EXPECT_FALSE(p.IsRocketBuyed("Catapult"));
}

// The selected launcher is checked against the bought list when it is read. A stored selection
// that is not in the list therefore gives an empty name.
TEST_F(ProfileTest, CurrentRocketOnlyWhenBought) {
    Profile p;
    struct Case {
        const char* cur;
        const char* bought;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Crossbow", "", ""},
        {"Crossbow", "Cannon,", ""},
        {"Crossbow", "Cannon,Crossbow,", "Crossbow"},
    };
    for (const Case& c : cases) {
        p.curRocket = c.cur;
        p.rockets = c.bought;
        EXPECT_EQ(p.GetCurRocket(), c.expected) << c.cur << " / " << c.bought;
    }
}

// A level holds up to three keys, filled from the first slot on. Add refuses an empty id, an id
// already held, even under another name, and a fourth key.
TEST_F(ProfileTest, LevelKeysFillFromTheFront) {
    LevelKeys k(15);
    EXPECT_EQ(k.Count(), 0);
    EXPECT_TRUE(k.Add("a1", "Ann"));
    EXPECT_FALSE(k.Add("a1", "Ann again"));
    EXPECT_FALSE(k.Add("", "Nobody"));
    EXPECT_TRUE(k.Add("b2", "Bob"));
    EXPECT_EQ(k.Count(), 2);
    EXPECT_EQ(k.names[0], "Ann");
    EXPECT_TRUE(k.added[1]);
    EXPECT_EQ(k.ToString(), "LevelKeys[level=15,socialId=a1,Ann,socialId=b2,Bob]");
    // Reset clears the added marks but keeps the keys: one more Add brings the count to 3, and the
    // next is refused because the slots are full.
    k.Reset();
    EXPECT_FALSE(k.added[0] || k.added[1]);
    EXPECT_TRUE(k.Add("c3", "Cy"));
    EXPECT_FALSE(k.Add("d4", "Dee"));
    EXPECT_EQ(k.Count(), 3);

    // An empty first slot counts no key, whatever follows.
    LevelKeys gap(3);
    // Writing the slot directly bypasses Add, which would have used slot 0. Count stops at the
    // first empty id, so it gives 0.
    gap.socialIds[1] = "x";
    gap.names[1] = "X";
    EXPECT_EQ(gap.Count(), 0);
}

// The level number, ids and names survive the stream, but the added marks do not: k has its first
// mark set, while the copy read back has it clear. Nothing may remain in the reader, since
// leftover bytes would shift whatever is read next.
TEST_F(ProfileTest, LevelKeysStreamRoundTrip) {
    LevelKeys k(15);
    k.Add("123", "Ann");
    k.Add("456", "Bob");
    ByteWriter w;
    k.SaveTo(w);
    ByteReader r(w.Bytes());
    LevelKeys back;
    ASSERT_TRUE(back.ReadFrom(r));
    EXPECT_EQ(back.levelNum, 15);
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.socialIds[1], "456");
    EXPECT_EQ(back.names[1], "Bob");
    EXPECT_TRUE(back.socialIds[2].empty());
    EXPECT_FALSE(back.added[0]);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST_F(ProfileTest, KeysOfTheCurrentLevel) {
    Profile::current = std::make_shared<Profile>();
    Profile& p = *Profile::current;
    p.cur_level = 6;
    EXPECT_EQ(p.GetKeys(6), nullptr);
    EXPECT_EQ(p.GetLevelKeyes(99), 0);
    // AddKey takes no level and files the key under cur_level. The refused duplicate and the
    // second key share the entry of level 6, so levelKeys keeps one element.
    EXPECT_TRUE(p.AddKey("f1", "Fay"));
    EXPECT_FALSE(p.AddKey("f1", "Fay"));
    EXPECT_TRUE(p.AddKey("g2", "Gus"));
    ASSERT_NE(p.GetKeys(6), nullptr);
    EXPECT_EQ(p.levelKeys.size(), 1u);
    // The argument does not choose the level; the count is that of the current level. Asking for 1
    // gives the two keys of level 6, and after the move to level 7 asking for 6 gives 0.
    EXPECT_EQ(p.GetLevelKeyes(1), 2);
    p.cur_level = 7;
    EXPECT_EQ(p.GetLevelKeyes(6), 0);
    // An id is unique within a level, so the same friend can give a key again on level 7.
    EXPECT_TRUE(p.AddKey("f1", "Fay"));
    // Format: level, colon, then id and name each followed by a semicolon, and an underscore
    // closing the level.
    EXPECT_EQ(p.KeysToString(), "6:f1;Fay;g2;Gus;_7:f1;Fay;_");
}

TEST_F(ProfileTest, ManagerMakesAProfileCurrent) {
    ProfileManager manager;
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->cur_level, 1);
    EXPECT_FALSE(Profile::current->isCowboy);
    EXPECT_TRUE(Profile::current->levelPasses.empty());
    EXPECT_EQ(Profile::current->GetCurRocket(), "");
}

TEST_F(ProfileTest, ResetKeepsContentVersionsAndPayerSegment) {
    ProfileManager manager;
    // Refers to the object from before the reset. Afterwards just its address is used, to show
    // that a different Profile became current and the old one was not cleared in place.
    Profile& old = *Profile::current;
    old.cur_level = 40;
    old.swap_used = true;
    old.tutorShowedMask = 0x1f;
    old.achiev_states = "abc";
    old.isCowboy = true;
    old.gameParamsVersion = 3;
    old.levelParamsVersion = {1};
    old.lbLevelVersion = {2, 2};
    old.rocketLevelVersion = {3};
    old.multiplayerVersion = {4};

    manager.ResetProfile();

    const Profile& p = *Profile::current;
    EXPECT_NE(&p, &old);
    EXPECT_EQ(p.cur_level, 1);
    EXPECT_FALSE(p.swap_used);
    EXPECT_EQ(p.tutorShowedMask, 0);
    EXPECT_EQ(p.achiev_states, "");
    // From here on, the values carried over from the old profile are checked; a plain new Profile
    // would lose them.
    EXPECT_TRUE(p.isCowboy);
    EXPECT_EQ(p.gameParamsVersion, 3);
    EXPECT_EQ(p.levelParamsVersion, (std::vector<uint8_t>{1}));
    EXPECT_EQ(p.lbLevelVersion, (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(p.rocketLevelVersion, (std::vector<uint8_t>{3}));
    EXPECT_EQ(p.multiplayerVersion, (std::vector<uint8_t>{4}));
}

TEST_F(ProfileTest, ResetWithoutAProfileMakesANewOne) {
    ProfileManager manager;
    Profile::current.reset();
    manager.ResetProfile();
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->gameParamsVersion, 0);
    // The reset leaves saleId at 0, whereas a newly constructed Profile has 1, so the two ways of
    // getting a fresh profile are not interchangeable.
    EXPECT_EQ(Profile::current->saleId, 0);
}

} // namespace
} // namespace bd
