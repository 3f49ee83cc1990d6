#include "engine/random/Random.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "tests/support/LevelFixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

namespace bd {
namespace {

void Mix(uint64_t& hash, uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 1099511628211ull;
    }
}

// Every train of every road: its id, and each wagon's place, width and ball colour.
uint64_t ChainState(const TrainManager& manager) {
    uint64_t hash = 1469598103934665603ull;
    for (const auto& road : manager.roads) {
        Mix(hash, static_cast<uint64_t>(road->GetTrainsCount()));
        for (const Train* t : road->GetTrains()) {
            Mix(hash, static_cast<uint64_t>(t->train_id));
            for (const Wagon* w = t->GetFirstWagon(); w; w = w->Next()) {
                Mix(hash, std::bit_cast<uint32_t>(w->transform.position));
                Mix(hash, std::bit_cast<uint32_t>(w->transform.width));
                Mix(hash, static_cast<uint64_t>(w->GetBall() ? static_cast<int>(w->GetBall()->type) : -2));
            }
        }
    }
    return hash;
}

// Two roads fed by random colours with predictable runs, two trains each, and a shot of a
// random colour into a random ball every half second, all from the engine's random numbers
// seeded with `seed`. Answers the hash of the chain state over every frame.
uint64_t Play(uint32_t seed, int frames) {
    Random::InitState(seed);
    LevelSetup setup;
    setup.layout = RoadLayouts::Parallel(2);
    setup.maxTrains = 3;
    LevelFixture f(setup);
    auto params = std::make_shared<PredictableRandomSpawnParams>();
    params->overrideBalls.types = {BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR3_RED,
                                   BALL_TYPE::COLOR4_YELLOW};
    params->seq_rnds.emplace_back(4, 3);
    for (int road = 0; road < 2; ++road) {
        f.AddSpawner(road, params, 25, 0);
        f.AddSpawner(road, params, 15, 2);
    }
    f.Start();
    const char colours[] = {'B', 'G', 'R', 'Y'};
    uint64_t hash = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 30 == 29) {
            const int road = Random::Range(0, 2);
            if (Train* t = f.TrainOn(road, 0); t && t->GetWagonsCount() > 0 && !t->is_insertion) {
                // One draw at a time: the order of a call's arguments differs between compilers.
                const bool front = Random::value() < 0.5f;
                const char colour = colours[Random::Range(0, 4)];
                f.Shoot(*t, Random::Range(0, t->GetWagonsCount()), colour, front);
            }
        }
        f.Step(1.0f / 60);
        Mix(hash, ChainState(f.trains()));
    }
    return hash;
}

TEST(ChainDeterminism, SameSeedSameChains) {
    constexpr int kFrames = 1200;
    const uint64_t first = Play(1234, kFrames);
    EXPECT_EQ(Play(1234, kFrames), first);
    // The same chains in any test order, and after any change that keeps the game as it plays.
    EXPECT_EQ(first, 0xbcf3640b3aeeb04aull);
    // The hash sees the difference another seed makes.
    EXPECT_NE(Play(4321, kFrames), first);
}

} // namespace
} // namespace bd
