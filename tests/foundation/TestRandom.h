#pragma once

#include "engine/random/Random.h"
#include "foundation/Utils.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace bd::test {

// Answers the given words in turn, then repeats the last one.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<uint32_t> words) : words_(std::move(words)) {}
    uint32_t Next() override {
        uint32_t w = words_[std::min(at_, words_.size() - 1)];
        ++at_;
        return w;
    }

private:
    std::vector<uint32_t> words_;
    size_t at_ = 0;
};

// A word that RandomGen::Value() turns into u (0..1).
inline uint32_t WordFor(float u) {
    return static_cast<uint32_t>(u * 16777215.0f) << 8;
}

// Puts the engine's and the ordering generator back to their start state when it goes.
class RandomGuard final {
public:
    RandomGuard() = default;
    RandomGuard(const RandomGuard&) = delete;
    RandomGuard& operator=(const RandomGuard&) = delete;
    ~RandomGuard() {
        Random::InitState(12345u);
        Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601u));
    }
};

} // namespace bd::test
