/*
 * Checks the star table in two stages. First, small tables built in memory pin down the rules:
 * steps to stars, stars to rewards, level number to entry, and level to star gate. Then the
 * authored asset is loaded and tested for values that those rules cannot enforce, such as
 * thresholds that rise within a level and gates that can be reached. The first group needs no
 * resources, so a failure only in the second points to the data.
 */
#include "level/StarsDB.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// Arguments run from three stars down to one, the steps first and then the rewards.
StarsDB::LevelStars Stars(int s3, int s2, int s1, int r3, int r2, int r1) {
    StarsDB::LevelStars e;
    e.stepsTo3Stars = s3;
    e.stepsTo2Stars = s2;
    e.stepsTo1Stars = s1;
    e.reward3Stars = r3;
    e.reward2Stars = r2;
    e.reward1Stars = r1;
    return e;
}

TEST(StarsDB, StarsFallWithTheStepsButNeverToZero) {
    const StarsDB::LevelStars e = Stars(10, 15, 30, 40, 25, 10);
    const struct {
        int steps, stars;
    } cases[] = {{0, 3}, {10, 3}, {11, 2}, {15, 2}, {16, 1}, {30, 1}, {500, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(e.GetStarsForSteps(c.steps), c.stars) << c.steps << " steps";
}

TEST(StarsDB, EachStarAddsItsShareOfTheReward) {
    const StarsDB::LevelStars e = Stars(10, 15, 30, 40, 25, 10);
    const struct {
        // For three stars the total is 40, the third star alone adds 40 - 25 = 15, and its step
        // limit is 10. Counts outside 1 to 3 give 0 in all three queries.
        int stars, total, added, steps;
    } cases[] = {{0, 0, 0, 0},    {1, 10, 10, 30}, {2, 25, 15, 15},
                 {3, 40, 15, 10}, {4, 0, 0, 0},    {-1, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(e.CalcCrystalsForStars(c.stars), c.total) << c.stars;
        EXPECT_EQ(e.GetCrystalsForOneStar(c.stars), c.added) << c.stars;
        EXPECT_EQ(e.GetStepsForStars(c.stars), c.steps) << c.stars;
    }
}

TEST(StarsDB, AnEntryIsValidWithEveryValueSetAndRewardsNotFalling) {
    EXPECT_TRUE(Stars(10, 15, 30, 40, 25, 10).IsValid());
    // Equal rewards also pass, since only a drop from a lower star to a higher one is refused.
    EXPECT_TRUE(Stars(30, 15, 10, 10, 10, 10).IsValid()); // the step order is not checked
    EXPECT_FALSE(Stars(0, 15, 30, 40, 25, 10).IsValid());
    EXPECT_FALSE(Stars(10, 15, 30, 40, 25, 0).IsValid());
    // Three stars would pay 20, less than the 25 for two.
    EXPECT_FALSE(Stars(10, 15, 30, 20, 25, 10).IsValid());
    EXPECT_FALSE(Stars(10, 15, 30, 40, 25, 30).IsValid());
}

TEST(StarsDB, LooksUpCommonAndSpecialLevelsByTheirOwnNumbers) {
    StarsDB db;
    // Common levels use their number as the index, so level 2 reads the third entry; level 0 has
    // no stars although an entry stands there. Special levels start at 10010, which reads the
    // first special entry. The distinct first values 1, 4 and 7 tell which entry was returned.
    db.db = {Stars(0, 0, 0, 0, 0, 0), Stars(1, 2, 3, 3, 2, 1), Stars(4, 5, 6, 6, 5, 4)};
    db.specialDb = {Stars(7, 8, 9, 9, 8, 7)};
    const struct {
        int level;
        int stepsTo3; // 0: none
    } cases[] = {{-3, 0},    {0, 0},     {1, 1},     {2, 4},     {3, 0},     {9999, 0},
                 {10000, 0}, {10009, 0}, {10010, 7}, {10011, 0}, {19999, 0}, {20000, 0}};
    for (const auto& c : cases) {
        const StarsDB::LevelStars* e = db.GetStars(c.level);
        EXPECT_EQ(e != nullptr, c.stepsTo3 != 0) << c.level;
        EXPECT_EQ(db.IsStarsPresented(c.level), c.stepsTo3 != 0) << c.level;
        if (e) {
            EXPECT_EQ(e->stepsTo3Stars, c.stepsTo3) << c.level;
        }
    }
}

TEST(StarsDB, GatesAskTheirStarsAndCapTheBlockIndex) {
    StarsDB db;
    // Nine gates at levels 10 to 90 asking 5 to 45 stars, so level 30 is the third gate, with
    // index 2 and 15 stars.
    for (int i = 0; i < 9; ++i)
        db.passData.push_back({10 * (i + 1), 5 * (i + 1)});
    db.passData.push_back({30, 999}); // a second entry for one level is never read
    EXPECT_EQ(db.GetStarsToPass(30), 15);
    EXPECT_EQ(db.GetStarsToPass(31), 0);
    EXPECT_EQ(db.GetStarsBlockIndex(10), 0);
    EXPECT_EQ(db.GetStarsBlockIndex(30), 2);
    EXPECT_EQ(db.GetStarsBlockIndex(70), 6);
    EXPECT_EQ(db.GetStarsBlockIndex(90), 6); // index 8
    EXPECT_EQ(db.GetStarsBlockIndex(31), 6); // no gate
}

TEST(StarsDB, ClonesCopyEveryField) {
    const StarsDB::LevelStars e = Stars(1, 2, 3, 6, 5, 4);
    const StarsDB::LevelStars c = e.Clone();
    EXPECT_EQ(c.stepsTo1Stars, 3);
    EXPECT_EQ(c.reward1Stars, 4);
    const StarsDB::LevelPass p{12, 34};
    EXPECT_EQ(p.Clone().starsCount, 34);
}

// --- The authored table -------------------------------------------------------------------------

class AuthoredStars : public ::testing::Test {
protected:
    void SetUp() override {
        stars = Resources::LoadAsset<StarsDB>("StarsDB");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(stars, nullptr);
    }
    const StarsDB* stars = nullptr;
};

TEST_F(AuthoredStars, EveryShippedLevelHasAValidEntryAndLevelZeroNone) {
    EXPECT_FALSE(stars->IsStarsPresented(0));
    for (int level = 1; level <= 180; ++level) {
        const StarsDB::LevelStars* e = stars->GetStars(level);
        ASSERT_NE(e, nullptr) << level;
        EXPECT_TRUE(e->IsValid()) << level;
        EXPECT_LT(e->stepsTo3Stars, e->stepsTo2Stars) << level;
        // The order of the steps needs its own check, because IsValid() accepts an entry without
        // looking at it.
        EXPECT_LT(e->stepsTo2Stars, e->stepsTo1Stars) << level;
        EXPECT_LT(e->reward2Stars, e->reward3Stars) << level;
    }
    EXPECT_FALSE(stars->IsStarsPresented(181));
    EXPECT_FALSE(stars->IsStarsPresented(10010));
}

TEST_F(AuthoredStars, ThresholdsAndRewardsRiseWithTheLevels) {
    // Region ends allow a few more shots, so compare level n with the same place a region later.
    for (int level = 1; level + 12 <= 180; ++level) {
        const StarsDB::LevelStars* a = stars->GetStars(level);
        const StarsDB::LevelStars* b = stars->GetStars(level + 12);
        EXPECT_LE(a->stepsTo3Stars, b->stepsTo3Stars) << level;
        EXPECT_LE(a->reward3Stars, b->reward3Stars) << level;
    }
    // The loop also accepts equal values, so a flat table would pass it; these two lines demand a
    // real rise.
    EXPECT_GT(stars->GetStars(91)->stepsTo3Stars, stars->GetStars(1)->stepsTo3Stars);
    EXPECT_GT(stars->GetStars(91)->reward3Stars, stars->GetStars(1)->reward3Stars);
}

TEST_F(AuthoredStars, GatesRiseAndCanBeReachedWithTheStarsBeforeThem) {
    ASSERT_FALSE(stars->passData.empty());
    int lastLevel = 0;
    int lastStars = 0;
    for (const StarsDB::LevelPass& gate : stars->passData) {
        EXPECT_GT(gate.levelNum, lastLevel);
        EXPECT_GT(gate.starsCount, lastStars);
        // The levels before a gate give at most three stars each: the gate at level 11 can ask for
        // up to 30 and asks for 20.
        EXPECT_LE(gate.starsCount, 3 * (gate.levelNum - 1)) << gate.levelNum;
        lastLevel = gate.levelNum;
        lastStars = gate.starsCount;
    }
    EXPECT_EQ(stars->GetStarsToPass(11), 20);
    EXPECT_EQ(stars->GetStarsToPass(12), 0);
    EXPECT_FLOAT_EQ(stars->shieldBallProcFactor, 10);
    EXPECT_FLOAT_EQ(stars->reflectBallProcFactor, 10);
}

} // namespace
} // namespace bd
