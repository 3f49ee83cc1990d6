/*
 * Pins down how a level's number alone decides its kind and its local number. Each test runs a
 * table of numbers through static SpecialLevels functions, so no scene or object is needed. The
 * tables sit on the borders between ranges, where an off-by-one change would show, and a failing
 * row prints its level number.
 */
#include "map/world/SpecialLevels.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(SpecialLevels, RangesOfTheLevelNumbers) {
    struct Case {
        int level;
        bool common, special, additional;
        int local;
    };
    // Special numbers lose 10010, so 10001 gives -9 and 10011 gives 1. Numbers from 20000 up lose
    // 20000, while those below 10000, negatives included, stay as they are.
    const Case cases[] = {
        {-3, true, false, false, -3},        {1, true, false, false, 1},
        {9999, true, false, false, 9999},    {10000, false, true, false, -10},
        {10001, false, true, false, -9},     {10010, false, true, false, 0},
        {10011, false, true, false, 1},      {19999, false, true, false, 9989},
        {20000, false, false, true, 0},      {20001, false, false, true, 1},
        {29999, false, false, true, 9999},   {30000, false, false, false, 10000},
        {40000, false, false, false, 20000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialLevels::IsCommonLevel(c.level), c.common) << c.level;
        EXPECT_EQ(SpecialLevels::IsSpecial(c.level), c.special) << c.level;
        EXPECT_EQ(SpecialLevels::IsAdditional(c.level), c.additional) << c.level;
        EXPECT_EQ(SpecialLevels::ConvertToLocalLevelNumber(c.level), c.local) << c.level;
    }
}

TEST(SpecialLevels, NetRangeAndLocalNumbers) {
    struct Case {
        int level;
        bool net;
        int local;
    };
    // Net levels span 30000 to 39999 but have no base of their own: 30000 becomes 10000 locally,
    // not 0.
    const Case cases[] = {
        {9999, false, 9999},  {10000, false, -10},  {10010, false, 0},     {10011, false, 1},
        {19999, false, 9989}, {20000, false, 0},    {20001, false, 1},     {29999, false, 9999},
        {30000, true, 10000}, {39999, true, 19999}, {40000, false, 20000}, {-1, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialLevels::IsNetLevel(c.level), c.net) << c.level;
        EXPECT_EQ(SpecialLevels::ConvertToLocalLevelNumber(c.level), c.local) << c.level;
    }
    // The offset is 10000, although local numbering subtracts ten more.
    EXPECT_EQ(SpecialLevels::GetSpecialLevelOffset(), 10000);
    EXPECT_FALSE(SpecialLevels::IsChristmasLevelsAvailable());
}

TEST(SpecialLevels, OnlyBlobNumbersCanBeLevelBlobs) {
    struct Case {
        int level;
        bool blob;
    };
    // 93 is the lowest accepted number here, and 10011 shows that a special level is refused
    // although larger.
    for (const Case c : {Case{92, false}, Case{93, true}, Case{9999, true}, Case{10011, false},
                         Case{20001, true}, Case{30001, true}})
        EXPECT_EQ(SpecialLevels::IsCanBeLBLevel(c.level), c.blob) << c.level;
}

TEST(SpecialLevels, NetworkLevelBlobsAreShiftedBy30000) {
    EXPECT_EQ(SpecialLevels::GetNetLBLevelNum(0), 30000);
    EXPECT_EQ(SpecialLevels::GetNetLBLevelNum(7), 30007);
}

} // namespace
} // namespace bd
