/*
 * Turns spells into text and rounds their strength to the whole number that is shown and applied.
 */
#include "duel/Spell.h"

#include <charconv>
#include <cmath>

namespace bd {

std::string SpellTypeName(SpellType type) {
    switch (type) {
    case SpellType::NONE:
        return "NONE";
    case SpellType::ATTACK:
        return "ATTACK";
    case SpellType::LIFE:
        return "LIFE";
    case SpellType::SHIELD:
        return "SHIELD";
    case SpellType::REFLECTION:
        return "REFLECTION";
    case SpellType::POWERUP:
        return "POWERUP";
    case SpellType::BLACKSPELL:
        return "BLACKSPELL";
    case SpellType::ULMAHEALTH:
        return "ULMAHEALTH";
    }
    // Reached only by values outside the enumeration, since each named kind returns above.
    return std::to_string(static_cast<int>(type));
}

// 2.5 gives 2 and 3.5 gives 4.
int Spell::GetRoundedValue() const {
    // nearbyint follows the default rounding mode, which rounds a half to even.
    return static_cast<int>(std::nearbyint(value));
}

std::string Spell::ToString() const {
    char digits[32];
    // to_chars writes no terminating zero, so the returned end pointer bounds the string.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return "Spell[type=" + SpellTypeName(type) + ";valu=" + std::string(digits, end) + "]";
}

} // namespace bd
