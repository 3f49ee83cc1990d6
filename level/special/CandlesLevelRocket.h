#pragma once

#include "level/SlideRocket.h"

#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;

// The candles level's sliding launcher: it draws from a fixed colour list, not from the colours on
// the ring.
class CandlesLevelRocket final : public SlideRocket {
    BD_TYPE(CandlesLevelRocket, SlideRocket)

public:
    CandlesLevelRocket() = default;

    std::vector<BALL_TYPE> balls;

    void Init() override;
};

} // namespace bd
