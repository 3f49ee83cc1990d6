#pragma once

#include "editor/BallsLine.h"

#include <cstdint>
#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;
enum class SpawnParamsType : int32_t;

// The ball supply of one road in a level's parameters.
class TrajectoryBalls final {
public:
    TrajectoryBalls() : type(static_cast<SpawnParamsType>(0)) {}

    // FullRandom 0, PredictableRandom 1, Custom 2.
    SpawnParamsType type;
    // The types of the road's common ball set.
    std::vector<BALL_TYPE> overrideBalls;
    std::vector<BallsLine> ballsLines;
    // The fixed sequence of a custom road.
    std::vector<BALL_TYPE> customTypes;
};

} // namespace bd
