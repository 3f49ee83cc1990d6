#pragma once

#include "road/Bonus.h"

#include <cstdint>
#include <vector>

namespace bd {

// A reward in coins of the three kinds, thrown one coin at a time.
struct WinReward {
    int32_t coins = 1;
    int32_t sapphires = 0;
    int32_t diamonds = 0;

    // `coins` times COIN, then `sapphires` times SAPPHIRE, then `diamonds` times DIAMOND, shuffled twice
    // (with the utilities' list generator). Counts below 0 add nothing.
    std::vector<COINT_TYPE> GetShuffledList() const;
};

} // namespace bd
