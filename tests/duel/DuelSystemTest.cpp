/*
 * Checks the rules of a duel as plain arithmetic, without frames, icons or sequences. Factors go
 * into Init, which sets the caps and factors of both sides; CreateSpell turns a number of balls
 * into a value, and ApplyAttack or AccumSpell then changes a personage's numbers. Where the
 * opponent's settings matter, a DuelComponent is made and filled in before Init, because Init
 * takes them from there. The last tests cover the small value types these rules work on: rounding,
 * text, copying and differences.
 */
#include "duel/DuelSystem.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

// Gives all five factors the same level, so a test can speak of a player "of level 5" with one
// number.
SpellFactors Levels(float level) {
    SpellFactors f;
    f.attack = f.powerup = f.life = f.shield = f.reflect = level;
    return f;
}

TEST(DuelSystem, MagicFormulaGrowsTowardAHundred) {
    // Growth slows with the level: the first level adds about 10, while the ten levels from 20 to
    // 30 add only about 8. At level 0 the result is a hair below zero, which shows up again in the
    // shield values further down.
    const std::pair<float, float> cases[] = {{0, -0.00016f}, {1, 9.99989f},  {2, 19.0008f},  {3, 27.1025f},
                                             {5, 40.9584f},  {10, 65.1560f}, {20, 87.8971f}, {30, 95.8344f}};
    for (auto [level, value] : cases)
        EXPECT_NEAR(DuelSystem::CalcMagicFormula(level), value, 2e-4f) << level;
}

TEST(DuelSystem, PlayerCapsFollowTheUpgradeLevel) {
    // The caps fit 100 plus the formula's value with the fraction cut off, plus 10 for each level
    // above 10. Level 1 gives 100 + 9.99989, cut to 109; level 20 gives 100 + 87 + 100 = 287.
    const std::pair<float, int> cases[] = {{0, 100}, {1, 109}, {5, 140}, {10, 165}, {11, 178}, {20, 287}};
    for (auto [level, cap] : cases) {
        DuelSystem system(25, 100);
        system.Init(Levels(level));
        EXPECT_EQ(system.player.shieldMaxValue, cap) << level;
        EXPECT_EQ(system.player.reflectMaxValue, cap) << level;
        // The shield factor is stored after it has gone through the formula, while the attack
        // factor stays the plain level. Code that reads the factors must not treat the two alike.
        EXPECT_NEAR(system.player.spell_factors.shield, DuelSystem::CalcMagicFormula(level), 1e-6f);
        EXPECT_EQ(system.player.spell_factors.attack, level);
    }
}

TEST(DuelSystem, OpponentCapsAreTheDuelComponentsWhateverItsFactors) {
    DuelComponent* dc = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    // The component is never handed to the system, so these fields have to be set before Init
    // runs. A player with factors of 20 would get caps of 287, but the opponent keeps 70 and 40.
    dc->maxEnemyShield = 70;
    dc->maxEnemyReflect = 40;
    dc->enemySpellFactors = Levels(20);
    DuelSystem system(25, 100);
    system.Init(Levels(0));
    EXPECT_EQ(system.enemy.shieldMaxValue, 70);
    EXPECT_EQ(system.enemy.reflectMaxValue, 40);
    EXPECT_NEAR(system.enemy.spell_factors.shield, DuelSystem::CalcMagicFormula(20), 1e-6f);
    EXPECT_EQ(system.enemy.spell_factors.life, 20);
}

TEST(DuelSystem, CreateSpellPerType) {
    DuelComponent* dc = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    // Three balls at 1.5 give 4.5, and the rounded value is 4 because a tie goes to the even
    // number. The shield's 29.99984 is 30 less the 0.00016 by which the formula falls below zero
    // at level 0.
    dc->blackSpallFactor = 1.5f;
    DuelSystem system(25, 100);
    system.Init(Levels(0));
    struct Case {
        SpellType type;
        float value;
        int rounded;
    };
    // A new player (all levels 0) collapsing 3 balls; 10 percent a ball for shield and reflection.
    const Case cases[] = {{SpellType::ATTACK, 3, 3},
                          {SpellType::LIFE, 3, 3},
                          {SpellType::SHIELD, 29.99984f, 30},
                          {SpellType::REFLECTION, 29.99984f, 30},
                          {SpellType::POWERUP, 3, 3},
                          {SpellType::BLACKSPELL, 4.5f, 4},
                          {SpellType::NONE, 0, 0},
                          {SpellType::ULMAHEALTH, 0, 0}};
    for (const Case& c : cases) {
        const Spell spell = system.CreateSpell(true, c.type, 3);
        EXPECT_EQ(spell.type, c.type);
        EXPECT_NEAR(spell.value, c.value, 1e-4f) << SpellTypeName(c.type);
        EXPECT_EQ(spell.GetRoundedValue(), c.rounded) << SpellTypeName(c.type);
    }
}

TEST(DuelSystem, ANegativeSpellBecomesZero) {
    DuelComponent* dc = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    // Low enough to push the value for three balls below zero. The player's own spell of the same
    // size stays at 3, so the limit at zero is what acts on the opponent's.
    dc->enemySpellFactors.attack = -10;
    DuelSystem system(25, 100);
    system.Init(Levels(0));
    EXPECT_EQ(system.CreateSpell(false, SpellType::ATTACK, 3).value, 0);
    EXPECT_EQ(system.CreateSpell(true, SpellType::ATTACK, 3).value, 3);
}

// Shares are whole numbers with the fraction cut off. For an attack of 7 on a shield of 40, 280 /
// 100 gives 2, so 5 gets through. For 10 on reflection 30 and shield 50, 3 go back and 5 are
// taken, both reckoned from the full 10.
TEST(DuelSystem, ApplyAttackCases) {
    struct Case {
        int attack, reflect, shield, life;
        int reflected, taken, lifeAfter, shieldAfterReset;
    };
    const Case cases[] = {
        {0, 50, 40, 30, 0, 0, 30, 0},  // nothing happens
        {1, 50, 0, 30, 1, 1, 29, 0},   // 50 is below 100: one point back
        {7, 0, 40, 30, 0, 5, 25, 0},   // 7 - 7 * 40 / 100
        {7, 0, 150, 30, 0, 0, 30, 50}, // stopped; the shield keeps 50
        {10, 30, 50, 30, 3, 5, 25, 0}, // reflected from the full attack
        {9, 0, 0, 4, 0, 9, 0, 0},      // life floors at 0, the full damage is reported
    };
    for (const Case& c : cases) {
        DuelSystem system(25, 100);
        Personage& target = system.enemy;
        target.init_life = 100;
        target.rpg_params = RPGParams{c.life, c.shield, c.reflect, 0};
        // Starts at a value no case expects, so a call that leaves the result unwritten is noticed
        // even where 0 is right.
        int taken = -1;
        EXPECT_EQ(system.ApplyAttack(target, c.attack, true, true, taken), c.reflected) << c.attack;
        EXPECT_EQ(taken, c.taken) << c.attack;
        EXPECT_EQ(target.rpg_params.life, c.lifeAfter) << c.attack;
        EXPECT_EQ(target.rpg_params.reflect, c.reflect) << "the caller resets reflection";
        // An attack of 0 must leave the shield as it was. The resets are skipped for this row, so
        // its last column is not compared.
        if (c.attack == 0) {
            EXPECT_EQ(target.rpg_params.shield, c.shield);
            continue;
        }
        // A reset takes 100 off the shield and stops at 0: 150 becomes 50, and 40 becomes 0.
        // Reflection goes to 0 whatever it was.
        target.ResetShield();
        target.ResetReflect();
        EXPECT_EQ(target.rpg_params.shield, c.shieldAfterReset) << c.attack;
        EXPECT_EQ(target.rpg_params.reflect, 0);
    }
}

TEST(DuelSystem, ApplyAttackWithoutReflectionOrShieldTakesItAll) {
    DuelSystem system(25, 100);
    // Shield and reflection are both present at 50, so only the two false flags can explain why
    // the full 10 is taken and nothing goes back.
    system.enemy.rpg_params = RPGParams{30, 50, 50, 0};
    int taken = 0;
    EXPECT_EQ(system.ApplyAttack(system.enemy, 10, false, false, taken), 0);
    EXPECT_EQ(taken, 10);
    EXPECT_EQ(system.enemy.rpg_params.life, 20);
}

TEST(DuelSystem, AccumSpellKeepsToTheCaps) {
    DuelSystem system(25, 100);
    system.Init(Levels(0));
    Personage& p = system.player;
    // The order is life, shield, reflection, power-up. Adding 9 to 20 stops at the starting life
    // of 25, and 80 + 60 stops at the cap of 100. Power-up has no cap and reaches 1005.
    p.rpg_params = RPGParams{20, 80, 90, 5};
    auto spell = [](SpellType type, float value) {
        Spell s(type);
        s.value = value;
        return s;
    };
    system.AccumSpell(true, spell(SpellType::LIFE, 9));
    EXPECT_EQ(p.rpg_params.life, 25);
    system.AccumSpell(true, spell(SpellType::SHIELD, 60));
    EXPECT_EQ(p.rpg_params.shield, 100);
    system.AccumSpell(true, spell(SpellType::REFLECTION, 30));
    EXPECT_EQ(p.rpg_params.reflect, 100);
    system.AccumSpell(true, spell(SpellType::POWERUP, 1000));
    EXPECT_EQ(p.rpg_params.powerup, 1005);
    // The rounded value is what is added: 2.5 becomes 2.
    system.AccumSpell(false, spell(SpellType::SHIELD, 2.5f));
    EXPECT_EQ(system.enemy.rpg_params.shield, 2);

    LogCapture log;
    // A copy, not a reference, since it has to keep the state from before the two refused spells.
    // Both are refused with a logged error and leave the numbers alone.
    const RPGParams before = p.rpg_params;
    system.AccumSpell(true, spell(SpellType::ATTACK, 5));
    system.AccumSpell(true, spell(SpellType::BLACKSPELL, 5));
    EXPECT_EQ(p.rpg_params, before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Attack spell cannot be accumulated"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SpellType not handled"));
}

TEST(Spell, RoundsHalfToEven) {
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. It also means that a spell
    // of 0.5 counts as 0.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},
                                           {2.4f, 2}, {2.6f, 3}, {0.5f, 0}};
    for (auto [value, rounded] : cases) {
        Spell s(SpellType::ATTACK);
        s.value = value;
        EXPECT_EQ(s.GetRoundedValue(), rounded) << value;
    }
}

TEST(Spell, TextAndPercentKinds) {
    Spell s(SpellType::SHIELD);
    s.value = 29.99984f;
    // The text carries the raw value, not the 30 that rounding would give, and is compared
    // character by character.
    EXPECT_EQ(s.ToString(), "Spell[type=SHIELD;valu=29.99984]");
    EXPECT_TRUE(s.IsProcent());
    EXPECT_TRUE(Spell(SpellType::REFLECTION).IsProcent());
    EXPECT_FALSE(Spell(SpellType::ATTACK).IsProcent());
}

TEST(Personage, CloneKeepsTheNumbersAndFreshensTheRest) {
    Personage p;
    p.id = 1;
    p.init_life = 40;
    p.rpg_params = RPGParams{30, 20, 10, 5};
    p.shieldMaxValue = 120;
    p.reflectMaxValue = 110;
    // Set to something other than 1, like the step counts below, so that a plain copy of these
    // fields would fail the checks. The clone keeps id, life, caps and current numbers, but its
    // factors and step counts start again at 1.
    p.spell_factors.attack = 7;
    p.step_count = 3;
    p.init_step_count = 4;
    const Personage c = p.Clone();
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(c.init_life, 40);
    EXPECT_EQ(c.rpg_params, p.rpg_params);
    EXPECT_EQ(c.shieldMaxValue, 120);
    EXPECT_EQ(c.reflectMaxValue, 110);
    EXPECT_EQ(c.spell_factors.attack, 1);
    EXPECT_EQ(c.step_count, 1);
    EXPECT_EQ(c.init_step_count, 1);
    // Current life over starting life: 30 / 40.
    EXPECT_FLOAT_EQ(p.life_k1(), 0.75f);
}

TEST(RPGParams, TextDifferenceAndSpellLookup) {
    const RPGParams a{30, 20, 10, 5};
    const RPGParams b{25, 0, 10, 7};
    EXPECT_EQ(a.ToString(), "RPGParams[life:30,shield:20,reflect:10,powerup:5]");
    // The difference is taken field by field and may be negative: power-up 5 - 7 gives -2.
    EXPECT_EQ(a - b, (RPGParams{5, 20, 0, -2}));
    EXPECT_EQ(a.GetBySpell(SpellType::LIFE), 30);
    EXPECT_EQ(a.GetBySpell(SpellType::SHIELD), 20);
    EXPECT_EQ(a.GetBySpell(SpellType::REFLECTION), 10);
    EXPECT_EQ(a.GetBySpell(SpellType::POWERUP), 5);
    // An attack has no stored number of its own, so the lookup answers 0.
    EXPECT_EQ(a.GetBySpell(SpellType::ATTACK), 0);
}

} // namespace
} // namespace bd
