#pragma once

#include "duel/Spell.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <cstdint>
#include <vector>

namespace bd {

// Prices and caps of the spell upgrades bought with crystals, the data asset "shop/UpgradesDB": a cost
// list per spell, the level from which each spell can be upgraded, and caps per group of levels. It
// answers questions about the current profile; paying is the caller's work.
class UpgradesDB final : public Asset {
    BD_TYPE(UpgradesDB, Asset)

public:
    // Levels up to `toLevel` (from the previous group's): the highest upgrade level of the five combat
    // spells and of the heroine's health.
    struct UpgradeGroup {
        int32_t toLevel = 0;
        int32_t maxSpellsLevel = 0;
        int32_t maxHealthLevel = 0;
        static const RecordType<UpgradeGroup>& Fields();
    };

    static const RecordType<UpgradesDB>& Fields();
    void Read(const pugi::xml_node& root) override;

    // Crystals to raise the spell from `fromSpellLevel` by one: the list's entry, its last entry past
    // the list; 0 for NONE, BLACKSPELL and an empty list.
    int32_t GetLevelUpCost(SpellType spell, int32_t fromSpellLevel) const;
    // The price of the next upgrade, and the crystals given back for undoing the last one.
    int32_t GetSpellUpgradeCost(SpellType spell) const;
    int32_t GetSpellDowngradeCost(SpellType spell) const;
    // The group of `level`; the last group when none holds it; null without groups.
    const UpgradeGroup* FindCurUpgradeGroup(int32_t level) const;
    // The spell's level is below the cap of the last played level's group.
    bool IsCanUpgrade(SpellType spell) const;
    // The last played level reached the spell's enable level; ULMAHEALTH always, NONE never.
    bool IsUpgradeEnabled(SpellType spell) const;
    // Enabled, below the cap, priced above 0 and affordable.
    bool CanBuy(SpellType spell) const;
    bool CanAnyBuy() const;
    // How many spells can be bought.
    int HowToBuy() const;
    // The spell is not enabled yet, or (with `maxValueCheck`) has reached the end of its cost list.
    bool NeedDisableBuy2(SpellType spell, bool maxValueCheck) const;

    // The cost list of a spell; null for NONE and BLACKSPELL.
    const std::vector<int32_t>* Costs(SpellType spell) const;

    std::vector<UpgradeGroup> upgradeGroups;
    std::vector<int32_t> attackCosts;
    std::vector<int32_t> lifeCosts;
    std::vector<int32_t> shieldCosts;
    std::vector<int32_t> reflectCosts;
    std::vector<int32_t> powerUpCosts;
    std::vector<int32_t> ulmaHealthCost;
    int32_t enableAttackFrom = 0;
    int32_t enableLifeFrom = 0;
    int32_t enableShieldFrom = 0;
    int32_t enableReflectFrom = 0;
    int32_t enablePowerupFrom = 0;
    int32_t enableBlackFrom = 0;
};

} // namespace bd
