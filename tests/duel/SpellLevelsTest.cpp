/*
 * Checks that SpellLevels finds the right level for a spell, and that raising all levels changes
 * the sum but not an earlier copy.
 */
#include "duel/SpellLevels.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(SpellLevels, CurrentLevelOfEachSpell) {
    const SpellLevels levels{1, 2, 3, 4, 5, 6};
    // Six different levels, so that a mix-up of two fields shows. Spells without a level of their
    // own give 0.
    const std::pair<SpellType, int> cases[] = {
        {SpellType::ATTACK, 1}, {SpellType::POWERUP, 2},    {SpellType::LIFE, 3},
        {SpellType::SHIELD, 4}, {SpellType::REFLECTION, 5}, {SpellType::ULMAHEALTH, 6},
        {SpellType::NONE, 0},   {SpellType::BLACKSPELL, 0},
    };
    for (auto [spell, level] : cases)
        EXPECT_EQ(levels.GetCurrent(spell), level) << static_cast<int>(spell);
    EXPECT_EQ(SpellLevels{}.GetCurrent(SpellType::ATTACK), 0);
}

TEST(SpellLevels, AddRaisesEveryLevelAndTheOverallSum) {
    SpellLevels levels{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(levels.GetOverallLevel(), 21);
    const SpellLevels copy = levels.Clone();
    levels.Add(2);
    EXPECT_EQ(levels, (SpellLevels{3, 4, 5, 6, 7, 8}));
    // Six levels raised by 2 add 12 to the sum of 21. The copy made before keeps 21.
    EXPECT_EQ(levels.GetOverallLevel(), 33);
    EXPECT_EQ(copy.GetOverallLevel(), 21);
}

} // namespace
} // namespace bd
