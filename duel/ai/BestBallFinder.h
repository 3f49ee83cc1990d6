#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace bd {

// A side's shot search. Its difficulty runs from 0 (SIMPLE) to 11 (VERYHARD_BOT3).
class BestBallFinder final : public Component {
    BD_TYPE(BestBallFinder, Component)

public:
    BestBallFinder() = default;

    int32_t difficultyLevel = 0;
};

} // namespace bd
