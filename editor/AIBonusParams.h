#pragma once

#include "profile/BONUS.h"

namespace bd {

// One periodic bonus of the AI opponent: `bonus` every `period` of its turns, of strength `value`.
class AIBonusParams final {
public:
    AIBonusParams Clone() const { return *this; }

    BONUS bonus = BONUS::NONE;
    int period = 1;
    int value = 15;
};

} // namespace bd
