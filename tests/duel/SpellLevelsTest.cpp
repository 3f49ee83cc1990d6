#include "duel/SpellLevels.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(SpellLevels, CurrentLevelOfEachSpell) {
    const SpellLevels levels{1, 2, 3, 4, 5, 6};
    const std::pair<SpellType, int> cases[] = {
        {SpellType::ATTACK, 1}, {SpellType::POWERUP, 2},    {SpellType::LIFE, 3},
        {SpellType::SHIELD, 4}, {SpellType::REFLECTION, 5}, {SpellType::ULMAHEALTH, 6},
        {SpellType::NONE, 0},   {SpellType::BLACKSPELL, 0},
    };
    for (auto [spell, level] : cases)
        EXPECT_EQ(levels.GetCurrent(spell), level) << static_cast<int>(spell);
    EXPECT_EQ(SpellLevels{}.GetCurrent(SpellType::ATTACK), 0);
}

} // namespace
} // namespace bd
