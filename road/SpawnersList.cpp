/*
 * Maps a parameters kind to a new object of the matching class, which a link then holds.
 */
#include "road/SpawnersList.h"

#include "road/CustomSpawnParams.h"
#include "road/PredictableRandomSpawnParams.h"

#include <stdexcept>

namespace bd {

void TrainSpawnerToRoadLink::Init(SpawnParamsType kind) {
    // Replaces this link's pointer only; links that shared the old parameters keep them.
    train_spawner_params = SpawnersList::CreateSpawnerParams(kind);
}

std::shared_ptr<TrainSpawnParams> SpawnersList::CreateSpawnerParams(SpawnParamsType kind) {
    switch (kind) {
    case SpawnParamsType::FullRandom:
        return std::make_shared<TrainSpawnParams>();
    case SpawnParamsType::PredictableRandom:
        return std::make_shared<PredictableRandomSpawnParams>();
    case SpawnParamsType::Custom:
        return std::make_shared<CustomSpawnParams>();
    }
    // Reached only by a value outside the listed kinds.
    throw std::invalid_argument("Cannot create TrainSpawnParams for type " + SpawnParamsTypeName(kind));
}

} // namespace bd
