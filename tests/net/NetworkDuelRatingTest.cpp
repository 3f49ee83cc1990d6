// The network rating rule and the network lives, on a fixed clock and small shop tables.
#include "net/NetworkDuel.h"

#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "tests/foundation/GameManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

namespace bd {
namespace {

using std::chrono::minutes;
using Service = ShopDB::SERVICE_INDEXES;

TEST(NetRating, MinimumScoresAndRatingsFollowTheQuadraticRule) {
    // The tables below hold only for a growth of 10. Rating 2 starts at 100 and each further step
    // costs 10 more than the last: 100, 110, 120. So rating 4 starts at 100 + 110 + 120 = 330.
    ASSERT_EQ(GamePrefs::instance()->NET_SCORE_INC, 10);
    const std::vector<std::pair<int, int>> minimum = {{0, 0},   {1, 0},   {2, 100}, {3, 210},
                                                      {4, 330}, {5, 460}, {6, 600}};
    for (const auto& [rating, score] : minimum)
        EXPECT_EQ(NetworkDuel::calcMinScore(rating), score) << rating;
    // Scores below zero still give rating 1. For 1000, rating 8 starts at 910 and rating 9 at
    // 1080, so the answer is 8.
    const std::vector<std::pair<int, int>> ratings = {{0, 1},   {99, 1},   {100, 2}, {209, 2},
                                                      {210, 3}, {1000, 8}, {-5, 1},  {-2000000000, 1}};
    for (const auto& [score, rating] : ratings)
        EXPECT_EQ(NetworkDuel::calcRating(score), rating) << score;
    // Every score lies between the smallest score of its rating and that of the next.
    int wrong = 0;
    for (int score = 0; score <= 100000; ++score) {
        const int r = NetworkDuel::calcRating(score);
        if (!(NetworkDuel::calcMinScore(r) <= score && score < NetworkDuel::calcMinScore(r + 1))) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    // Far scores and ratings stay within an int.
    EXPECT_GT(NetworkDuel::calcRating(2000000000), 1);
    // The quadratic term for this rating is far beyond an int, so a plain int calculation could
    // wrap to a negative number.
    EXPECT_GT(NetworkDuel::calcMinScore(2000000000), 0);
}

TEST(NetRating, AZeroGrowthGivesTheFirstRatingOnly) {
    GamePrefs* prefs = GamePrefs::instance();
    // The preferences are shared by the whole test program, so the growth is put back at the end;
    // the checks between are EXPECT, which does not leave the test early.
    const int saved = prefs->NET_SCORE_INC;
    prefs->NET_SCORE_INC = 0;
    EXPECT_EQ(NetworkDuel::calcRating(5000), 1);
    // The smallest score still grows by a flat 100 a rating here: two steps make 200.
    EXPECT_EQ(NetworkDuel::calcMinScore(3), 200);
    prefs->NET_SCORE_INC = saved;
}

// Lives are not stored as a count. netLastTime is the moment when all of them are back, and the
// count follows from the periods still to run, a started period counting as a whole one: 35
// minutes left at 20 a life means two missing, so 1 of 3.
class NetLives : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        now = FileTime::Now();
        // The clock reads the member, so a test moves time by changing now.
        GameManager::clock = [this] { return now; };
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
        savedParams = ShopDB::intParamsArray;
        // All parameters start at zero, so only the two set below can affect a result.
        ShopDB::intParamsArray.assign(ShopDB::SERVICE_COUNT, 0);
        Set(Service::NET_LIFES_COUNT, 3);
        Set(Service::RESTORE_ONE_NETLIFE_TIME, 20);
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        p->netLastTime = now - minutes(1);
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture and must be gone before the fixture
        // is.
        GameManager::clock = nullptr;
        ShopDB::intParamsArray = savedParams;
        GameManagerTest::TearDown();
    }
    static void Set(Service s, int value) { ShopDB::intParamsArray[static_cast<size_t>(s)] = value; }

    NetworkDuel* net = NetworkDuel::instance();
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    Timestamp now;
    std::vector<int32_t> savedParams;
};

TEST_F(NetLives, ALostLifeStartsOnePeriodAndAReturnedOneKeepsTheMaximum) {
    EXPECT_EQ(net->GetCurLifesCount(), 3);
    net->ApplyLostLife();
    // A moment already past is first taken as now, so the new one is now + 20 minutes and not now
    // + 19.
    EXPECT_EQ(p->netLastTime, now + minutes(20));
    EXPECT_EQ(net->GetCurLifesCount(), 2);
    EXPECT_EQ(gm->GetCurNetLifesCount(), 2) << "the game manager answers the same";
    net->ApplyLostLife();
    EXPECT_EQ(net->GetCurLifesCount(), 1);
    // The answer is the remainder of the time left: 40 minutes leave 0, and 35 minutes leave 15.
    EXPECT_EQ(net->GetTimeToNextLife(), FileTicks::zero()) << "exactly two periods left";
    now += minutes(5);
    EXPECT_EQ(net->GetTimeToNextLife(), std::chrono::duration_cast<FileTicks>(minutes(15)));
    gm->ApplyReturnNetLife();
    EXPECT_EQ(net->GetCurLifesCount(), 2);

    // With full lives a return moves the moment further back.
    p->netLastTime = now - minutes(1);
    net->ApplyReturnLife();
    EXPECT_EQ(p->netLastTime, now - minutes(20));
    EXPECT_EQ(net->GetCurLifesCount(), 3);
    EXPECT_EQ(net->GetTimeToNextLife(), FileTicks::zero());
}

TEST_F(NetLives, AFarMomentIsPulledInAndTheCountNeverGoesBelowZero) {
    p->netLastTime = now + minutes(500);
    // Cleared first, so that the flag seen below can only come from the count query, which saves
    // the moment it pulled in.
    gm->forceSaveProfile = false;
    EXPECT_EQ(net->GetCurLifesCount(), 0);
    // The furthest allowed moment is three lives of 20 minutes each, and a further loss cannot
    // pass it.
    EXPECT_EQ(p->netLastTime, now + minutes(60));
    EXPECT_TRUE(gm->forceSaveProfile.exchange(false));
    net->ApplyLostLife();
    EXPECT_EQ(net->GetCurLifesCount(), 0);
    EXPECT_EQ(p->netLastTime, now + minutes(60));
}

TEST_F(NetLives, ARestoreTimeOfZeroKeepsTheLivesFull) {
    Set(Service::RESTORE_ONE_NETLIFE_TIME, 0);
    p->netLastTime = now + minutes(30);
    EXPECT_EQ(net->GetCurLifesCount(), 3);
    EXPECT_EQ(net->GetTimeToNextLife(), FileTicks::zero());
    net->ApplyLostLife();
    EXPECT_EQ(net->GetCurLifesCount(), 3);
}

} // namespace
} // namespace bd
