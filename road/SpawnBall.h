#pragma once

#include "road/Ball.h"

#include <cstdint>
#include <string>

namespace bd {

// One ball of a spawn batch: its colour, flags and data (the timer of a bomb ball).
struct SpawnBall {
    enum class Flags : int32_t { None = 0, OneBomb = 1 };

    SpawnBall() = default;
    SpawnBall(BALL_TYPE ballType) : type(ballType) {}
    SpawnBall(BALL_TYPE ballType, Flags ballFlags, int32_t ballData)
        : type(ballType), flags(ballFlags), data(ballData) {}

    // "[SpawnBall] {type} {flags} {data}".
    std::string ToString() const;

    BALL_TYPE type = BALL_TYPE::NONE;
    Flags flags = Flags::None;
    int32_t data = 0;
};

} // namespace bd
