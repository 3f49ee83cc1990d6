/*
 * Checks the shop's pricing and availability rules against a small hand-made table of costs, level
 * groups and enable levels. The database reads the player's level, crystals and bought upgrades
 * through the static Profile::current, so the fixture installs a fresh profile before a test and
 * drops it afterwards. Tests change that profile between calls and ask the same question again,
 * which shows whether the price, the group cap or the enable level decided the answer.
 */
#include "profile/shop/UpgradesDB.h"

#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// Groups ending at 10, 30 and 60; three attack costs; a profile at last played level 15.
class UpgradesDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A group holds its last level, the cap for attack upgrades and the cap for health, in
        // that order. At level 15 the second group applies, so attack stops at 3.
        db.upgradeGroups = {{10, 1, 1}, {30, 3, 2}, {60, 5, 4}};
        db.attackCosts = {10, 20, 30};
        db.lifeCosts = {5};
        db.shieldCosts = {7, 8};
        db.reflectCosts = {9};
        db.powerUpCosts = {11};
        db.ulmaHealthCost = {15, 25};
        db.enableAttackFrom = 5;
        db.enableLifeFrom = 20;
        db.enableBlackFrom = 10;
        Profile::current = std::make_shared<Profile>();
        profile().cur_level = 15;
        profile().cur_level_played = true;
        profile().crystals = 1000;
    }
    void TearDown() override { Profile::current.reset(); }
    static Profile& profile() { return *Profile::current; }

    UpgradesDB db;
};

TEST_F(UpgradesDBTest, GroupOfALevel) {
    // A group's last level still belongs to it: 10 gives the first group and 11 the second. Levels
    // outside the table, here 0, -3 and 61, fall to the last group.
    struct Case {
        int level, toLevel;
    } cases[] = {{1, 10}, {10, 10}, {11, 30}, {30, 30}, {31, 60}, {60, 60}, {0, 60}, {61, 60}, {-3, 60}};
    for (const Case& c : cases) {
        const UpgradesDB::UpgradeGroup* g = db.FindCurUpgradeGroup(c.level);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->toLevel, c.toLevel) << c.level;
    }
    // With no groups there is nothing to fall back on, so the caller gets null.
    EXPECT_EQ(UpgradesDB{}.FindCurUpgradeGroup(5), nullptr);
}

TEST_F(UpgradesDBTest, CostsBeyondTheListRepeatItsLastEntry) {
    EXPECT_EQ(db.GetLevelUpCost(SpellType::ATTACK, 0), 10);
    EXPECT_EQ(db.GetLevelUpCost(SpellType::ATTACK, 2), 30);
    EXPECT_EQ(db.GetLevelUpCost(SpellType::ATTACK, 3), 30);
    EXPECT_EQ(db.GetLevelUpCost(SpellType::ATTACK, 9), 30);
    EXPECT_EQ(db.GetLevelUpCost(SpellType::NONE, 0), 0);
    EXPECT_EQ(db.GetLevelUpCost(SpellType::BLACKSPELL, 0), 0);
    db.powerUpCosts.clear();
    EXPECT_EQ(db.GetLevelUpCost(SpellType::POWERUP, 0), 0);
    EXPECT_EQ(db.GetSpellDowngradeCost(SpellType::ATTACK), 30); // level 0: the last entry
    // Upgrading from level 2 reads entry 2, which is 30, while going down reads the entry before
    // it, 20.
    profile().currentShopUpgrades.attackLevel = 2;
    EXPECT_EQ(db.GetSpellUpgradeCost(SpellType::ATTACK), 30);
    EXPECT_EQ(db.GetSpellDowngradeCost(SpellType::ATTACK), 20);
}

TEST_F(UpgradesDBTest, CapsOfTheGroupStopTheBuying) {
    EXPECT_TRUE(db.IsCanUpgrade(SpellType::ATTACK));
    profile().currentShopUpgrades.attackLevel = 3;
    EXPECT_FALSE(db.IsCanUpgrade(SpellType::ATTACK)); // cap 3 of the group up to 30
    // Level 40 falls in the group up to 60, whose caps are 5 for attack and 4 for health.
    profile().cur_level = 40;
    EXPECT_TRUE(db.IsCanUpgrade(SpellType::ATTACK)); // past the list, the cap decides
    EXPECT_EQ(db.GetSpellUpgradeCost(SpellType::ATTACK), 30);
    profile().currentShopUpgrades.ulmaHealthLevel = 4;
    EXPECT_FALSE(db.IsCanUpgrade(SpellType::ULMAHEALTH)); // health has its own cap
    profile().currentShopUpgrades.ulmaHealthLevel = 3;
    EXPECT_TRUE(db.IsCanUpgrade(SpellType::ULMAHEALTH));
}

TEST_F(UpgradesDBTest, BuyingNeedsTheEnableLevelAndExactlyEnoughCrystals) {
    EXPECT_TRUE(db.IsUpgradeEnabled(SpellType::ATTACK));
    EXPECT_FALSE(db.IsUpgradeEnabled(SpellType::LIFE));
    EXPECT_TRUE(db.IsUpgradeEnabled(SpellType::ULMAHEALTH));
    EXPECT_FALSE(db.IsUpgradeEnabled(SpellType::NONE));
    profile().crystals = 10;
    EXPECT_TRUE(db.CanBuy(SpellType::ATTACK));
    profile().crystals = 9;
    EXPECT_FALSE(db.CanBuy(SpellType::ATTACK));
    profile().crystals = 1000;
    EXPECT_FALSE(db.CanBuy(SpellType::LIFE));
    EXPECT_FALSE(db.CanBuy(SpellType::BLACKSPELL)); // enabled, but costs 0
    EXPECT_FALSE(db.CanBuy(SpellType::NONE));
    // Attack, shield, reflection, power-up, health; life waits for level 20.
    EXPECT_EQ(db.HowToBuy(), 5);
    EXPECT_TRUE(db.CanAnyBuy());
    profile().cur_level = 25;
    EXPECT_EQ(db.HowToBuy(), 6);
    // The cheapest price in the table is 5 for life, so 4 crystals buy nothing.
    profile().crystals = 4;
    EXPECT_EQ(db.HowToBuy(), 0);
    EXPECT_FALSE(db.CanAnyBuy());
    Profile::current.reset();
    EXPECT_EQ(db.HowToBuy(), 0);
}

TEST_F(UpgradesDBTest, DisabledBuyButtons) {
    EXPECT_TRUE(db.NeedDisableBuy2(SpellType::LIFE, false)); // not enabled yet
    EXPECT_FALSE(db.NeedDisableBuy2(SpellType::SHIELD, true));
    // The shield list has two entries, so level 2 has used it up. That disables the button when
    // the flag is true and is ignored when it is false.
    profile().currentShopUpgrades.shieldLevel = 2;
    EXPECT_TRUE(db.NeedDisableBuy2(SpellType::SHIELD, true));
    EXPECT_FALSE(db.NeedDisableBuy2(SpellType::SHIELD, false));
    EXPECT_FALSE(db.NeedDisableBuy2(SpellType::BLACKSPELL, true));
    profile().cur_level = 5;
    EXPECT_TRUE(db.NeedDisableBuy2(SpellType::BLACKSPELL, false));
    EXPECT_FALSE(db.NeedDisableBuy2(SpellType::ULMAHEALTH, true));
    profile().currentShopUpgrades.ulmaHealthLevel = 2;
    EXPECT_TRUE(db.NeedDisableBuy2(SpellType::ULMAHEALTH, false)); // the length test only
}

} // namespace
} // namespace bd
