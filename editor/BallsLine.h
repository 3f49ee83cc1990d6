#pragma once

#include <cstdint>
#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;

// One run of `length` balls repeated every `period` balls of a road's supply.
class BallsLine final {
public:
    int period = 0;
    int length = 0;
    bool isCustomFixed = false;
    bool isBombBall = false;
    // The types of the run's ball set; empty for none.
    std::vector<BALL_TYPE> overrideBalls;
};

} // namespace bd
