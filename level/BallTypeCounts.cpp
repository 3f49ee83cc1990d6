/*
 * Turns a list of ball colours into one count per colour and expands such counts back into a list
 * grouped by colour.
 */
#include "level/BallTypeCounts.h"

#include "road/Ball.h"

#include <algorithm>

namespace bd {

void BallTypeCounts::InitFromArray(const std::vector<BALL_TYPE>& types) {
    // The old counts are dropped first, so repeated calls do not add up.
    counts.assign(kBallColorCount, 0);
    for (BALL_TYPE t : types)
        if (Ball::IsCommonColor(t)) counts[static_cast<size_t>(t)] += 1;
}

int BallTypeCounts::SumCounts() const {
    int sum = 0;
    for (int c : counts)
        sum += c;
    return sum;
}

bool BallTypeCounts::IsNotZero() const {
    return std::any_of(counts.begin(), counts.end(), [](int c) { return c >= 1; });
}

std::vector<BALL_TYPE> BallTypeCounts::CreateTypesArray() const {
    std::vector<BALL_TYPE> types;
    // A list of 3 counts yields colours 0 to 2, and entries past kBallColorCount are ignored.
    const int colours = std::min(static_cast<int>(counts.size()), kBallColorCount);
    for (int t = 0; t < colours; ++t)
        for (int i = 0; i < counts[static_cast<size_t>(t)]; ++i)
            types.push_back(BallColor(t));
    return types;
}

} // namespace bd
