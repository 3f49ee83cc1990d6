/*
 * Checks how the generator picks the next ball colour from its list while honouring which colours
 * the chains hold. That knowledge lives in the static array Ball::trajectory_colors, where colour
 * N has index N-1, so the fixture clears it before and after a test to keep tests independent.
 * Tests fill the array by hand, set the list and then deal.
 */
#include "road/BallGenerator.h"

#include "road/Ball.h"

#include <gtest/gtest.h>

#include <set>

namespace bd {
namespace {

class BallGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Ball::ResetTrajectoryColors(); }
    void TearDown() override { Ball::ResetTrajectoryColors(); }
};

TEST_F(BallGeneratorTest, SingleColourIsDealtEvenWhenNoChainHoldsIt) {
    BallGenerator g;
    g.SetBalls({BALL_TYPE::COLOR3_RED});
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR3_RED);
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR3_RED);
}

TEST_F(BallGeneratorTest, FallsBackToAColourOnTheRoadsAfterTenMisses) {
    Ball::trajectory_colors[0] = 2; // the chains hold blue only
    BallGenerator g;
    // Blue is missing from this list, so no draw from it can match the roads.
    g.SetBalls({BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR4_YELLOW});
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR1_BLUE);
}

TEST_F(BallGeneratorTest, NothingOnTheRoadsGivesNone) {
    BallGenerator g;
    EXPECT_EQ(g.NextBall(), BALL_TYPE::NONE);
}

TEST_F(BallGeneratorTest, DealsOnlyColoursOnTheRoads) {
    Ball::trajectory_colors[4] = 1;
    Ball::trajectory_colors[9] = 3;
    BallGenerator g;
    for (int i = 0; i < 50; ++i) {
        BALL_TYPE t = g.NextBall();
        EXPECT_TRUE(t == BALL_TYPE::COLOR5_VIOLET || t == BALL_TYPE::COLOR10_YELLOWRED)
            << static_cast<int>(t);
    }
}

TEST_F(BallGeneratorTest, EveryColourOncePerCycleThenAFreshShuffle) {
    BallGenerator g;
    // The roads are empty here, and with the check on the generator would have only NONE to deal.
    g.ball_need_exist_in_trajectory = false;
    std::set<BALL_TYPE> dealt;
    for (int i = 0; i < 14; ++i)
        dealt.insert(g.NextBall());
    // A set drops duplicates, so a size of 14 proves that no colour came twice.
    EXPECT_EQ(dealt.size(), 14u);
    EXPECT_EQ(g.generated, 0); // the fourteenth deal started a new cycle
    EXPECT_TRUE(Ball::IsCommonColor(g.NextBall()));
    EXPECT_EQ(g.generated, 1);
}

TEST_F(BallGeneratorTest, DisabledShuffleKeepsTheListOrder) {
    BallGenerator g;
    g.disableShuffle = true;
    g.ball_need_exist_in_trajectory = false;
    g.SetBalls({BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN});
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR3_RED);
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR1_BLUE);
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR2_GREEN);
    // The fourth deal wraps to the start of the list of three.
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR3_RED);
}

TEST_F(BallGeneratorTest, EmptyListKeepsThePreviousOne) {
    BallGenerator g;
    g.SetBalls({BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR1_BLUE});
    g.SetBalls({});
    EXPECT_EQ(g.next.size(), 2u);
    // Bits 0 and 2 stand for colours 1 and 3.
    EXPECT_EQ(g.GetBallMask(), 0b101);
}

TEST_F(BallGeneratorTest, NonColoursInTheListAreNeverLookedUpOnTheRoads) {
    Ball::trajectory_colors[1] = 1;
    BallGenerator g;
    // Neither kind is a common colour, so the result has to come from the fallback, the green
    // registered at index 1.
    g.SetBalls({BALL_TYPE::COLOR_UNIQUE, BALL_TYPE::COLOR_ANY});
    EXPECT_EQ(g.NextBall(), BALL_TYPE::COLOR2_GREEN);
}

} // namespace
} // namespace bd
