#include "road/TrainManager.h"

namespace bd {

TrainManager* TrainManager::instance = nullptr;

TrainManager::TrainManager() { instance = this; }

TrainManager::~TrainManager() {
    if (instance == this) instance = nullptr;
}

void TrainManager::ExcludeBallFromTrain(Ball* /*ball*/) {}

bool TrainManager::IsAllTrainsDontBusy(bool /*need_full_stop*/) const { return false; }

} // namespace bd
