#pragma once

#include <cstdint>

namespace bd {

// The bonuses the shop sells and the player uses in levels; the values are stored.
enum class BONUS : int32_t {
    NONE = 0,
    ADD_STEP = 1,
    ATTACK = 2,
    SHIELD = 3,
    REFLECT = 4,
    POWERUP = 5,
    LIFE = 6,
    SELECT_BALL = 7,
    BOMB_BALL = 8,
    HP_REGENERATION = 9,
    PLUS_ONE_TO_ALL = 10,
    COUNT = 11,
};

} // namespace bd
