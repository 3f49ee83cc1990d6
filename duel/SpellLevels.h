#pragma once

#include "duel/Spell.h"

#include <cstdint>

namespace bd {

// The bought upgrade level of each spell.
class SpellLevels final {
public:
    SpellLevels Clone() const { return *this; }
    // Adds `value` to each of the six levels.
    void Add(int32_t value) {
        attackLevel += value;
        powerupLevel += value;
        lifeLevel += value;
        shieldLevel += value;
        reflectLevel += value;
        ulmaHealthLevel += value;
    }
    // The sum of the six levels.
    int32_t GetOverallLevel() const {
        return attackLevel + powerupLevel + lifeLevel + shieldLevel + reflectLevel + ulmaHealthLevel;
    }
    // The level of `spell`; 0 for NONE and BLACKSPELL.
    int32_t GetCurrent(SpellType spell) const {
        switch (spell) {
        case SpellType::ATTACK:
            return attackLevel;
        case SpellType::LIFE:
            return lifeLevel;
        case SpellType::SHIELD:
            return shieldLevel;
        case SpellType::REFLECTION:
            return reflectLevel;
        case SpellType::POWERUP:
            return powerupLevel;
        case SpellType::ULMAHEALTH:
            return ulmaHealthLevel;
        default:
            return 0;
        }
    }

    int32_t attackLevel = 0;
    int32_t powerupLevel = 0;
    int32_t lifeLevel = 0;
    int32_t shieldLevel = 0;
    int32_t reflectLevel = 0;
    int32_t ulmaHealthLevel = 0;

    bool operator==(const SpellLevels&) const = default;
};

} // namespace bd
