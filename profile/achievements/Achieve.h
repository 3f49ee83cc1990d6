/*
 * Gives the events that achievements count fixed numbers, in a class that serves just as a scope.
 */
#pragma once

#include <cstdint>

namespace bd {

// Achievement events and their records.
class Achieve final {
public:
    Achieve() = delete;

    // The game events achievements count; the values are stored.
    enum class EVENT : int32_t {
        // AchieveState also gets this value when it looks up a position outside a sequence's list.
        NONE = 0,
        WIN_GAME = 1,
        WIN_SAMOLETLEVEL = 2,
        WIN_CANDLESLEVEL = 3,
        WIN_ROULETELEVEL = 4,
        WIN_MUSICLEVEL = 5,
        COLLAPSE_COUNT = 6,
        NESTEDCOLLAPSE_COUNT = 7,
        BUY_BALLUPGRATETO3 = 8,
        BUY_BALLUPGRATETO7 = 9,
        GET_COINS = 10,
        KILL_ALLVORONS = 11,
        START_LEVEL = 12,
        WIN_CANDLELEVEL_WO_CANDLEFIRE = 13,
        WIN_DUEL_LESS_THEN_STEPS = 14,
        CATCH_COINT_COUNTER_RESET = 15,
        CATCH_COIN = 16,
        DAMAGE_BY_STEP = 17,
        ADDED_BALLS_BY_STEP = 18,
        WIN_WO_REDBALLS = 19,
        PLAYER_FIRE = 20,
        DUEL_START_TURN = 21,
        DUEL_END_TURN = 22,
        END_ROLLOUT = 23,
        KILL_WISP = 24,
        COLLAPSE_COLOR1_BLUE = 25,
        COLLAPSE_COLOR2_GREEN = 26,
        COLLAPSE_COLOR3_RED = 27,
        COLLAPSE_COLOR4_YELLOW = 28,
        COLLAPSE_COLOR5_VIOLET = 29,
        COLLAPSE_COLOR6_WHITE = 30,
        COLLAPSE_COLOR7_BLACK = 31,
        // A new event takes a new number, since changing an existing one would alter the meaning
        // of stored values. It also needs a row in the EVENT table of Achievement.cpp, which pairs
        // the values with their names.
        END_LEVEL = 32,
    };
};

} // namespace bd
