#pragma once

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

// One duel spell: its kind and strength (points, or percent for shield and reflection).
class Spell final {
public:
    explicit Spell(SpellType spellType) : type(spellType) {}

    SpellType type;
    float value = 0;
};

} // namespace bd
