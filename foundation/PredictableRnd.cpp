/*
 * Counts asks through a cycle and compares each with a position drawn beforehand.
 */
#include "foundation/PredictableRnd.h"

#include "engine/random/Random.h"

namespace bd {

PredictableRnd::PredictableRnd(int32_t cycle) {
    SetCycle(cycle);
}

void PredictableRnd::SetCycle(int32_t cycle) {
    _cycle = cycle;
    Reset();
}

void PredictableRnd::Reset() {
    counter = 0;
    hit_count = Random::Range(0, _cycle);
}

bool PredictableRnd::Next() {
    if (_cycle <= 0) return false;
    if (_cycle == 1) return true;
    // Copied before the wrap redraws: with cycle 3 and hit 2, the third ask still compares 2 with
    // 2.
    int32_t c = counter;
    int32_t h = hit_count;
    if (++counter >= _cycle) {
        counter = 0;
        hit_count = Random::Range(0, _cycle);
    }
    return c == h;
}

} // namespace bd
