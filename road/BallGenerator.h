#pragma once

#include "road/Ball.h"

#include <cstdint>
#include <vector>

namespace bd {

// The colour source of a launcher: deals its colours from a shuffled list in rotation and, by
// default, only colours that some chain on the roads still holds.
class BallGenerator final {
public:
    static constexpr int NEXT_ATTEMPS = 10;

    // The 14 colours, shuffled.
    BallGenerator();

    void ShuffleNext();
    // A non-empty list replaces `next` (then shuffled); an empty one changes nothing.
    void SetBalls(const std::vector<BALL_TYPE>& types);
    // The next colour; NONE when no colour is on the roads (and the list holds more than one).
    BALL_TYPE NextBall();
    // OR of 1 << (type mod 32) over `next`.
    int32_t GetBallMask() const;

    bool ball_need_exist_in_trajectory = true;
    bool disableShuffle = false;
    std::vector<BALL_TYPE> next;
    int generated = 0;
};

} // namespace bd
