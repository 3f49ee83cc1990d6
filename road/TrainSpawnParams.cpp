#include "road/TrainSpawnParams.h"

#include "engine/random/Random.h"
#include "road/BallManager.h"

namespace bd {

BALL_TYPE TrainSpawnParams::GenerateBallType() {
    if (overrideBalls.Valid()) return overrideBalls.GetRandomType();
    if (BallManager* manager = BallManager::instance.get()) return manager->GenerateBallType();
    return BallColor(Random::Range(0, kBallColorCount));
}

std::vector<SpawnBall> TrainSpawnParams::Generate(int count) {
    std::vector<SpawnBall> balls;
    for (int i = 0; i < count; ++i)
        balls.emplace_back(GenerateBallType());
    return balls;
}

int32_t TrainSpawnParams::GetBallsMask() const {
    if (overrideBalls.Valid()) return overrideBalls.GetMask();
    return BallManager::instance.get() ? 4 : 0x3FFF;
}

} // namespace bd
