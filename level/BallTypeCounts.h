#pragma once

#include <vector>

namespace bd {

// Weights of the ball colours in a launcher: one count per colour 0 … 13.
class BallTypeCounts final {
public:
    std::vector<int> counts;
};

} // namespace bd
