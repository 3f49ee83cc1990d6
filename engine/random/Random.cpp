/*
 * Draws bounded integers by rejection and keeps the shared generator, which starts from a fixed
 * seed until its source is replaced.
 */
#include "engine/random/Random.h"

namespace bd {

uint64_t RandomGen::Below(uint64_t bound) {
    if (bound <= 1) return 0;
    // A multiple of bound, so each remainder is equally likely: for bound 10 the top six values
    // are redrawn.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    uint64_t x;
    do {
        x = NextUInt64();
    } while (x >= limit);
    return x % bound;
}

int RandomGen::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

RandomGen& Random::Engine() {
    static RandomGen gen(12345u);
    return gen;
}

void Random::InitState(uint32_t seed) {
    Engine().SetSource(std::make_shared<SeededRandom>(seed));
}

} // namespace bd
