#include "road/TrainManager.h"

#include "road/BallManager.h"

namespace bd {

TrainManager* TrainManager::instance = nullptr;

TrainManager::TrainManager() {
    instance = this;
    const BallManager* ballManager = BallManager::instance.get();
    BASE_TRAIN_SPEED = CURRENT_TRAIN_NORMAL_SPEED =
        1.5f * (ballManager ? ballManager->levelSpeedFactor : 1.0f);
}

TrainManager::~TrainManager() {
    if (instance == this) instance = nullptr;
}

void TrainManager::ExcludeBallFromTrain(Ball* /*ball*/) {}

bool TrainManager::IsAllTrainsDontBusy(bool /*need_full_stop*/) const {
    return false;
}

} // namespace bd
