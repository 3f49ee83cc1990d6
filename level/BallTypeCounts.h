#pragma once

#include <cstdint>
#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;

// Weights of the ball colours in a launcher: one count per colour 0 … 13. Level blobs carry the
// list as read, so its length is checked before use.
class BallTypeCounts final {
public:
    // One count per colour, from how often each plain colour appears in `types`.
    void InitFromArray(const std::vector<BALL_TYPE>& types);
    int SumCounts() const;
    // Some count is at least 1.
    bool IsNotZero() const;
    // Each colour repeated by its count, colours in ascending order.
    std::vector<BALL_TYPE> CreateTypesArray() const;

    std::vector<int> counts;
};

} // namespace bd
