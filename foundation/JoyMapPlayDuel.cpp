/*
 * Turns a duel bonus into a control name through a fixed switch; the strings have to equal the
 * names in the map's controls, because controls are found by name.
 */
#include "foundation/JoyMapPlayDuel.h"

#include <stdexcept>

namespace bd {

std::string JoyMapPlayDuel::GetNameForType(BONUS bonus) {
    switch (bonus) {
    case BONUS::ADD_STEP:
        return "AddBall";
    case BONUS::ATTACK:
        return "Attack";
    case BONUS::SHIELD:
        return "Shield";
    case BONUS::REFLECT:
        return "Reflect";
    case BONUS::LIFE:
        return "Life";
    case BONUS::SELECT_BALL:
        return "SelectBall";
    default:
        throw std::invalid_argument("Wrong bonus type");
    }
}

} // namespace bd
