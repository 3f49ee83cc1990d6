#pragma once

#include "road/SpawnBall.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class Railroad;
class Train;
class TrainSpawnParams;
class Wagon;

// Feeds one road's newest train with new balls at the road start: holds a batch of colours
// from the road's spawn parameters and turns them into wagons one at a time. The road's mode
// sets whether it refills its batch, keeps the train at a count or asks for new trains.
class WagonSpawner final {
public:
    // Logs an error without parameters (the spawner then has no batch).
    WagonSpawner(TrainSpawnParams* params, int count);
    WagonSpawner(const WagonSpawner&) = delete;
    WagonSpawner& operator=(const WagonSpawner&) = delete;

    // A new batch of `to_spawn` balls.
    void FillTypes();
    void ResetBallsToSpawn(int count);
    // The feeding step, each frame, with the road's newest train (null when none); false
    // when the road should drop the spawner.
    bool Update(Train* train, Railroad& road);
    // Loads a new train's first wagons.
    void InitTrain(Train& train);
    void UpdateTrain(Train& train);
    // Tops the train up to `to_spawn` wagons while the batch lasts.
    void AddWagons(Train& train);
    // The next wagon of the batch with its ball; null when the batch is used up.
    std::unique_ptr<Wagon> SpawnNextWagon(Train& train);
    SpawnBall GetNextSpawnBall(const Train& train);

    bool IsEmpty() const { return spawned >= static_cast<int>(generated_types.size()); }
    int GetReadyToSpawn() const;
    int GetBallsToSpawn() const { return to_spawn; }
    int32_t GetBallsMask() const;
    std::vector<BALL_TYPE> GetNextToSpawnForEditor() const;

    TrainSpawnParams* ball_generator = nullptr;
    int to_spawn = 0;
    int spawned = 0;
    std::vector<SpawnBall> generated_types;
    bool never_end_spawn = false;
    bool keep_count_spawned = false;
    bool single_train_mode = false;

    // Wagons a new train starts with outside network games.
    static constexpr int kFirstWagons = 5;
};

} // namespace bd
