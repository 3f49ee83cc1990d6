/*
 * Checks that a reward's counts expand into a flat list with one entry per item.
 */
#include "level/WinReward.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bd {
namespace {

TEST(WinReward, ShuffledListHoldsEveryCoinOfEachKind) {
    WinReward reward;
    reward.coins = 5;
    reward.sapphires = 3;
    reward.diamonds = 2;
    const std::vector<COINT_TYPE> list = reward.GetShuffledList();
    // The order is random, so the size (5 + 3 + 2) and the count of each kind are compared.
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(std::count(list.begin(), list.end(), COINT_TYPE::COIN), 5);
    EXPECT_EQ(std::count(list.begin(), list.end(), COINT_TYPE::SAPPHIRE), 3);
    EXPECT_EQ(std::count(list.begin(), list.end(), COINT_TYPE::DIAMOND), 2);
}

TEST(WinReward, ANewRewardIsOneCoinAndNegativeCountsAddNothing) {
    EXPECT_EQ(WinReward{}.GetShuffledList(), std::vector<COINT_TYPE>{COINT_TYPE::COIN});
    WinReward reward;
    // Replaces the default single coin, so the diamond is left alone in the list.
    reward.coins = -4;
    reward.diamonds = 1;
    EXPECT_EQ(reward.GetShuffledList(), std::vector<COINT_TYPE>{COINT_TYPE::DIAMOND});
}

} // namespace
} // namespace bd
