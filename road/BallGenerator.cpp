/*
 * Deals colours by rotating `next`: the front colour moves to the back, and `generated` counts the
 * deals so that a full round brings a new shuffle. NextBall also reads Ball::trajectory_colors,
 * state shared with the chains.
 */
#include "road/BallGenerator.h"

#include "foundation/ExtensionMethods.h"

namespace bd {

BallGenerator::BallGenerator() {
    next.reserve(kBallColorCount);
    for (int c = 0; c < kBallColorCount; ++c)
        next.push_back(BallColor(c));
    ShuffleNext();
}

void BallGenerator::ShuffleNext() {
    if (!disableShuffle) ExtensionMethods::Shuffle(next);
}

void BallGenerator::SetBalls(const std::vector<BALL_TYPE>& types) {
    if (types.empty()) return;
    next = types;
    ShuffleNext();
}

BALL_TYPE BallGenerator::NextBall() {
    // A list of one colour skips the rotation and the trajectory check.
    if (next.size() == 1) return next.front();
    if (next.empty()) return BALL_TYPE::NONE;
    // A rejected colour still rotates and counts as dealt. After NEXT_ATTEMPS misses the first
    // colour with a positive trajectory count is returned, even if `next` lacks it.
    for (int attempt = 0; attempt < NEXT_ATTEMPS; ++attempt) {
        BALL_TYPE taken = next.front();
        next.erase(next.begin());
        next.push_back(taken);
        // With 14 colours the 14th deal reshuffles; >= also covers a shorter list set mid-round.
        if (++generated >= static_cast<int>(next.size())) {
            generated = 0;
            ShuffleNext();
        }
        if (!ball_need_exist_in_trajectory) return taken;
        if (Ball::IsCommonColor(taken) && Ball::trajectory_colors[static_cast<size_t>(taken)] != 0)
            return taken;
    }
    for (int c = 0; c < kBallColorCount; ++c)
        if (Ball::trajectory_colors[static_cast<size_t>(c)] > 0) return BallColor(c);
    return BALL_TYPE::NONE;
}

int32_t BallGenerator::GetBallMask() const {
    uint32_t mask = 0;
    // NONE is -1, so it lands on bit 31.
    for (BALL_TYPE t : next)
        mask |= 1u << (static_cast<uint32_t>(t) & 31u);
    return static_cast<int32_t>(mask);
}

} // namespace bd
