#pragma once

#include "level/special/CircleController.h"

#include <vector>

namespace bd {

// A ball ring that, a pause after spawning, puts fixed target colours on evenly spread places.
class CandleCircleController final : public CircleController {
    BD_TYPE(CandleCircleController, CircleController)

public:
    CandleCircleController() = default;

    std::vector<BALL_TYPE> targetColors;
    // Seconds after spawning before the target colours are placed.
    float targetBallSpawnPause = 1;

    void SpawnBalls() override;
    // Target k replaces the ball of place ⌊k × N / L⌋ (N places, L targets), summed as floats.
    void PlaceTargetBalls();
    // Every ball of a target colour becomes a ball of the ring generator's next colour.
    void HideTargetBalls();
};

} // namespace bd
