/*
 * Pairs each listed BONUS value with the text that stands for it, in one shared table.
 */
#include "profile/BonusNames.h"

namespace bd {

// The parameter is unnamed because its type alone selects this overload; whichever BONUS value is
// passed, the same table comes back.
const EnumTable<BONUS>& EnumTableOf(BONUS) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const EnumTable<BONUS> t{"BONUS",
                                    {
                                        {BONUS::NONE, "NONE"},
                                        {BONUS::ADD_STEP, "ADD_STEP"},
                                        {BONUS::ATTACK, "ATTACK"},
                                        {BONUS::SHIELD, "SHIELD"},
                                        {BONUS::REFLECT, "REFLECT"},
                                        {BONUS::POWERUP, "POWERUP"},
                                        {BONUS::LIFE, "LIFE"},
                                        {BONUS::SELECT_BALL, "SELECT_BALL"},
                                        {BONUS::BOMB_BALL, "BOMB_BALL"},
                                        {BONUS::HP_REGENERATION, "HP_REGENERATION"},
                                        {BONUS::PLUS_ONE_TO_ALL, "PLUS_ONE_TO_ALL"},
                                    }};
    return t;
}

} // namespace bd
