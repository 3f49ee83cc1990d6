#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace bd {

// A source of random 32-bit words; tests inject their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t Next() = 0;
};

// A seeded Mersenne twister; the same seed gives the same sequence everywhere.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed = 5489u) : gen_(seed) {}
    uint32_t Next() override { return static_cast<uint32_t>(gen_()); }
    void Seed(uint32_t seed) { gen_.seed(seed); }

private:
    std::mt19937 gen_;
};

// A random number generator over a source: the engine's one and any private ones.
class RandomGen {
public:
    explicit RandomGen(std::shared_ptr<RandomSource> src) : src_(std::move(src)) {}
    explicit RandomGen(uint32_t seed = 5489u) : src_(std::make_shared<SeededRandom>(seed)) {}

    // Uniform in [0, 1], both ends included.
    float Value() { return static_cast<float>(src_->Next() >> 8) * (1.0f / 16777215.0f); }
    // Uniform in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform in [min, max): the top is excluded; answers min when max <= min.
    int Range(int min, int max);
    uint32_t NextUInt() { return src_->Next(); }
    uint64_t NextUInt64() { return (static_cast<uint64_t>(src_->Next()) << 32) | src_->Next(); }
    // Uniform integer in [0, bound) without modulo bias.
    uint64_t Below(uint64_t bound);
    void SetSource(std::shared_ptr<RandomSource> src) { src_ = std::move(src); }

private:
    std::shared_ptr<RandomSource> src_;
};

// The engine's shared random numbers.
struct Random {
    static RandomGen& Engine();
    static float value() { return Engine().Value(); }
    static float Range(float min, float max) { return Engine().Range(min, max); }
    static int Range(int min, int max) { return Engine().Range(min, max); }
    static void InitState(uint32_t seed);
    static void SetSource(std::shared_ptr<RandomSource> src) { Engine().SetSource(std::move(src)); }
};

} // namespace bd
