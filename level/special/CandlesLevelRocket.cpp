/*
 * Runs the base rocket's set-up, then gives its generator the balls list.
 */
#include "level/special/CandlesLevelRocket.h"

namespace bd {

void CandlesLevelRocket::Init() {
    SlideRocket::Init();
    ball_generator.SetBalls(balls);
    ball_generator.ball_need_exist_in_trajectory = false;
}

} // namespace bd
