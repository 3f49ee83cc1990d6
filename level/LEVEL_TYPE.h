#pragma once

#include "engine/serial/EnumTable.h"

#include <cstdint>

namespace bd {

// Level kinds; each level kind answers its value from GetLevelType.
enum class LEVEL_TYPE : int32_t { NOTINIT = 0, DUEL = 1, PLANE = 2, MELODY = 3, ROULETTE = 4, CANDLES = 5 };

// The value names of LEVEL_TYPE in data files.
inline const EnumTable<LEVEL_TYPE>& EnumTableOf(LEVEL_TYPE) {
    static const EnumTable<LEVEL_TYPE> table{"LEVEL_TYPE",
                                             {{LEVEL_TYPE::NOTINIT, "NOTINIT"},
                                              {LEVEL_TYPE::DUEL, "DUEL"},
                                              {LEVEL_TYPE::PLANE, "PLANE"},
                                              {LEVEL_TYPE::MELODY, "MELODY"},
                                              {LEVEL_TYPE::ROULETTE, "ROULETTE"},
                                              {LEVEL_TYPE::CANDLES, "CANDLES"}}};
    return table;
}

} // namespace bd
