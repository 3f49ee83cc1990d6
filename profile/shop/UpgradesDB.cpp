/*
 * Works out what a spell upgrade costs and whether the current profile can buy it, using price
 * lists, unlock levels and level caps read from XML. The spell's current level selects the price,
 * while the last played level decides the unlock and the cap. CanBuy joins these tests with the
 * crystal balance, and HowToBuy counts the spells that pass. Nothing here spends crystals or
 * changes the profile; with no current profile both levels read as 0 and CanBuy is false.
 */
#include "profile/shop/UpgradesDB.h"

#include "engine/serial/Serial.h"
#include "profile/Profile.h"

#include <algorithm>

namespace bd {

namespace {

// The spells HowToBuy walks through; a new SpellType is not counted until it is listed here. NONE
// and BLACKSPELL never add to the count, the first because it is not enabled, the second because
// it has no price list.
constexpr SpellType kSpells[] = {SpellType::NONE,       SpellType::ATTACK,     SpellType::LIFE,
                                 SpellType::SHIELD,     SpellType::REFLECTION, SpellType::POWERUP,
                                 SpellType::BLACKSPELL, SpellType::ULMAHEALTH};

int32_t CurrentLevelOf(SpellType spell) {
    return Profile::current ? Profile::current->currentShopUpgrades.GetCurrent(spell) : 0;
}

int32_t LastPlayedLevel() {
    return Profile::current ? Profile::current->GetLastPlayedLevel() : 0;
}

} // namespace

const RecordType<UpgradesDB::UpgradeGroup>& UpgradesDB::UpgradeGroup::Fields() {
    static const RecordType<UpgradeGroup> type("UpgradeGroup", {
                                                                   BD_FIELD(UpgradeGroup, toLevel),
                                                                   BD_FIELD(UpgradeGroup, maxSpellsLevel),
                                                                   BD_FIELD(UpgradeGroup, maxHealthLevel),
                                                               });
    return type;
}

const RecordType<UpgradesDB>& UpgradesDB::Fields() {
    static const RecordType<UpgradesDB> type("UpgradesDB", {
                                                               BD_FIELD(UpgradesDB, upgradeGroups),
                                                               BD_FIELD(UpgradesDB, attackCosts),
                                                               BD_FIELD(UpgradesDB, lifeCosts),
                                                               BD_FIELD(UpgradesDB, shieldCosts),
                                                               BD_FIELD(UpgradesDB, reflectCosts),
                                                               BD_FIELD(UpgradesDB, powerUpCosts),
                                                               BD_FIELD(UpgradesDB, ulmaHealthCost),
                                                               BD_FIELD(UpgradesDB, enableAttackFrom),
                                                               BD_FIELD(UpgradesDB, enableLifeFrom),
                                                               BD_FIELD(UpgradesDB, enableShieldFrom),
                                                               BD_FIELD(UpgradesDB, enableReflectFrom),
                                                               BD_FIELD(UpgradesDB, enablePowerupFrom),
                                                               BD_FIELD(UpgradesDB, enableBlackFrom),
                                                           });
    return type;
}

void UpgradesDB::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

// Null means the spell has no price list. Otherwise the pointer refers to a member of this object
// and is valid only as long as the object is.
const std::vector<int32_t>* UpgradesDB::Costs(SpellType spell) const {
    switch (spell) {
    case SpellType::ATTACK:
        return &attackCosts;
    case SpellType::LIFE:
        return &lifeCosts;
    case SpellType::SHIELD:
        return &shieldCosts;
    case SpellType::REFLECTION:
        return &reflectCosts;
    case SpellType::POWERUP:
        return &powerUpCosts;
    case SpellType::ULMAHEALTH:
        return &ulmaHealthCost;
    default:
        return nullptr;
    }
}

// Entry i is the price of going from level i to i + 1, and levels past the end keep the last
// price. With costs 10, 20, 40, level 1 costs 20 and level 7 costs 40. A spell without prices
// gives 0, which CanBuy takes as not for sale.
int32_t UpgradesDB::GetLevelUpCost(SpellType spell, int32_t fromSpellLevel) const {
    const std::vector<int32_t>* costs = Costs(spell);
    if (!costs || costs->empty()) return 0;
    const bool inList = fromSpellLevel >= 0 && static_cast<size_t>(fromSpellLevel) < costs->size();
    return inList ? (*costs)[static_cast<size_t>(fromSpellLevel)] : costs->back();
}

int32_t UpgradesDB::GetSpellUpgradeCost(SpellType spell) const {
    return GetLevelUpCost(spell, CurrentLevelOf(spell));
}

int32_t UpgradesDB::GetSpellDowngradeCost(SpellType spell) const {
    // The price of the step that led to the current level: at level 3 it reads entry 2, the cost
    // of going from 2 to 3.
    return GetLevelUpCost(spell, CurrentLevelOf(spell) - 1);
}

// Relies on upgradeGroups being sorted by rising toLevel, since each group starts just after the
// previous one ends. With toLevel 10 and 20, level 10 is in the first group, 11 in the second, and
// 25 falls through to the last. Null is returned only when there are no groups.
const UpgradesDB::UpgradeGroup* UpgradesDB::FindCurUpgradeGroup(int32_t level) const {
    int32_t previous = 0;
    for (const UpgradeGroup& g : upgradeGroups) {
        if (previous < level && level <= g.toLevel) return &g;
        previous = g.toLevel;
    }
    return upgradeGroups.empty() ? nullptr : &upgradeGroups.back();
}

bool UpgradesDB::IsCanUpgrade(SpellType spell) const {
    const UpgradeGroup* g = FindCurUpgradeGroup(LastPlayedLevel());
    if (!g) return false;
    const int32_t cap = spell == SpellType::ULMAHEALTH ? g->maxHealthLevel : g->maxSpellsLevel;
    // The cap is the highest level that can be reached: with a cap of 5, level 4 may still go up
    // and level 5 may not.
    return CurrentLevelOf(spell) < cap;
}

bool UpgradesDB::IsUpgradeEnabled(SpellType spell) const {
    const int32_t level = LastPlayedLevel();
    switch (spell) {
    case SpellType::ATTACK:
        return level >= enableAttackFrom;
    case SpellType::LIFE:
        return level >= enableLifeFrom;
    case SpellType::SHIELD:
        return level >= enableShieldFrom;
    case SpellType::REFLECTION:
        return level >= enableReflectFrom;
    case SpellType::POWERUP:
        return level >= enablePowerupFrom;
    case SpellType::BLACKSPELL:
        return level >= enableBlackFrom;
    case SpellType::ULMAHEALTH:
        return true;
    default:
        return false;
    }
}

bool UpgradesDB::CanBuy(SpellType spell) const {
    if (!IsUpgradeEnabled(spell) || !IsCanUpgrade(spell)) return false;
    const int32_t cost = GetSpellUpgradeCost(spell);
    // The profile is tested again because the level helpers accept a missing one, while crystals
    // is read through the pointer.
    return cost > 0 && Profile::current && Profile::current->crystals >= cost;
}

bool UpgradesDB::CanAnyBuy() const {
    return HowToBuy() > 0;
}

// Each spell is checked against the full balance on its own. With 100 crystals and two spells at
// 80 the result is 2, though only one can be paid for.
int UpgradesDB::HowToBuy() const {
    int n = 0;
    for (SpellType s : kSpells)
        if (CanBuy(s)) ++n;
    return n;
}

bool UpgradesDB::NeedDisableBuy2(SpellType spell, bool maxValueCheck) const {
    const auto atEnd = [this, spell] {
        const std::vector<int32_t>* costs = Costs(spell);
        // At the end once every listed step is bought: with 5 prices, level 4 is not and level 5
        // is. No list counts as size 0, so it is always at the end. The max keeps a negative level
        // from turning into a huge size_t.
        return static_cast<size_t>(std::max(CurrentLevelOf(spell), 0)) >= (costs ? costs->size() : 0);
    };
    // Decided by the price list alone, whatever maxValueCheck says.
    if (spell == SpellType::ULMAHEALTH) return atEnd();
    if (!IsUpgradeEnabled(spell)) return true;
    // Must come before the atEnd test, which would report this spell as finished because it has no
    // price list.
    if (spell == SpellType::BLACKSPELL) return false;
    return maxValueCheck && atEnd();
}

} // namespace bd
