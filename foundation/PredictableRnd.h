#pragma once

#include <cstdint>

namespace bd {

// A random source that answers true exactly once in every cycle of `cycle` asks, at a random
// place in the cycle (drawn from the engine's random numbers). A cycle of 0 or less never hits.
class PredictableRnd final {
public:
    PredictableRnd() = default;
    explicit PredictableRnd(int32_t cycle);

    int32_t cycle() const { return _cycle; }
    // Sets the cycle and starts a new one.
    void SetCycle(int32_t cycle);
    // Starts a new cycle with a new hit position.
    void Reset();
    bool Next();

private:
    int32_t _cycle = 0;
    int32_t counter = 0;
    int32_t hit_count = 0;
};

} // namespace bd
