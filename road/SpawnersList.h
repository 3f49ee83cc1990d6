#pragma once

#include "engine/core/Component.h"
#include "road/TrainSpawnParams.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

// One listed spawner of a level: the road it feeds (absolute road index), how many balls its
// train carries, how long it waits and the parameters that choose the colours.
struct TrainSpawnerToRoadLink {
    // Fresh parameters of that kind; throws for an undefined kind.
    void Init(SpawnParamsType kind);

    // Seconds to wait while the road's start is free; negative: until the road is empty.
    float pause_time = 0;
    int32_t balls_count = 3;
    // Shared with every other link and spawner that uses the same asset.
    std::shared_ptr<TrainSpawnParams> train_spawner_params;
    int32_t abs_road_index = 0;
};

// The spawners of a level, on the ball manager's object; set with the level.
class SpawnersList final : public Component {
    BD_TYPE(SpawnersList, Component)

public:
    SpawnersList() = default;

    // A new empty parameters asset of that kind; throws "Cannot create TrainSpawnParams for
    // type " + the kind's name for an undefined kind.
    static std::shared_ptr<TrainSpawnParams> CreateSpawnerParams(SpawnParamsType kind);

    std::vector<TrainSpawnerToRoadLink> spawners;
    // Road selection of the level editor; play does not read them.
    int32_t abs_road_index = 0;
    int32_t gui_road_index = 0;
    // Most trains present at once; 0 or less for no cap.
    int32_t max_trains_on_level = 0;
};

} // namespace bd
