/*
 * Spawns the ring as usual, then swaps the target colours in after a pause; HideTargetBalls later
 * replaces them with generated ones.
 */
#include "level/special/CandleCircleController.h"

#include <algorithm>

namespace bd {

void CandleCircleController::SpawnBalls() {
    CircleController::SpawnBalls();
    Invoke(
        "PlaceTargetBalls", [this] { PlaceTargetBalls(); }, targetBallSpawnPause);
}

void CandleCircleController::PlaceTargetBalls() {
    const size_t count = targetColors.size();
    if (count == 0) return;
    // Kept as a float so rounding does not bunch the targets: 10 places and 3 targets step by 3.33
    // and land on 0, 3 and 6.
    const float step = static_cast<float>(balls_count()) / static_cast<float>(count);
    float at = 0;
    for (size_t k = 0; k < count; ++k) {
        ReplaceSector(static_cast<int>(at), targetColors[k]);
        at += step;
    }
}

void CandleCircleController::HideTargetBalls() {
    for (size_t i = 0; i < sectors.size(); ++i) {
        const Ball* ball = sectors[i].Get();
        if (ball && std::find(targetColors.begin(), targetColors.end(), ball->type) != targetColors.end())
            ReplaceSector(static_cast<int>(i), ball_generator.NextBall());
    }
}

} // namespace bd
