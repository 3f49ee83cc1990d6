#pragma once

#include <string>

namespace bd {

// Kinds of duel spells.
enum class SpellType {
    NONE = 0,
    ATTACK = 1,
    LIFE = 2,
    SHIELD = 3,
    REFLECTION = 4,
    POWERUP = 5,
    BLACKSPELL = 6,
    ULMAHEALTH = 7,
};

// The enumeration name of a spell kind ("ATTACK"); the number for a value outside it.
std::string SpellTypeName(SpellType type);

// One duel spell: its kind and strength (points, or percent for shield and reflection).
class Spell final {
public:
    explicit Spell(SpellType spellType) : type(spellType) {}

    // Shield and reflection are percentages.
    bool IsProcent() const { return type == SpellType::SHIELD || type == SpellType::REFLECTION; }
    // The value rounded to the nearest integer, a half to the even neighbour; what every consumer uses.
    int GetRoundedValue() const;
    // "Spell[type=ATTACK;valu=3]".
    std::string ToString() const;

    SpellType type;
    float value = 0;
};

} // namespace bd
