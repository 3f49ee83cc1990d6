#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class Railroad;
class WagonSpawner;

// Decides when roads start their trains: queues the level's spawners per road, lets the first
// spawner of each road wait out its pause while the road's start is free, and attaches it to
// its road round-robin under the level's cap on trains. Owned by the ball manager and shared
// with the train manager, which hands it the roads.
class SpawnManager final {
public:
    // One queued spawner and its pause.
    struct Spawner {
        // Waits `dt` more unless the road's start is busy.
        void Update(float dt, const Railroad& railroad);
        // A busy start sets the wait back to 0 and is not ready; a negative pause is ready on
        // an empty road; otherwise ready once the pause has run out.
        bool IsReadyToStart(const Railroad& railroad);
        float left_time() const { return out_timer - current_time; }

        std::unique_ptr<WagonSpawner> wagon_spawner;
        float out_timer = 0;
        float current_time = 0;
    };

    // The queue of one road (by enabled road index); the first spawner starts next.
    struct SpawnList {
        int GetBallsToSpawn() const;

        int road_index = 0;
        std::vector<Spawner> spawners;
    };

    SpawnManager() = default;
    ~SpawnManager();
    SpawnManager(const SpawnManager&) = delete;
    SpawnManager& operator=(const SpawnManager&) = delete;

    // Queues a spawner for the road, after the ones queued before.
    void AddSpawner(int road_index, std::unique_ptr<WagonSpawner> spawner, float pause);
    // Once per frame from the train manager over the chain's step `dt`: waits, then starts the
    // trains that may start.
    void UpdateSpawnTrain(float dt);
    // The first spawner of every road waits `dt`.
    void UpdateSpawners(float dt);
    bool IsEmpty() const;
    // The smallest wait left over all queued spawners; 0 when none is queued.
    float GetMinLeftTime() const;
    // When the level has run out of trains: every road's wait is shortened by the smallest
    // positive wait left, so the next train starts at once. False when nothing is queued.
    bool ForceSpawnNextTrain();
    // Balls all queued spawners will spawn.
    int CalcAllBalls() const;
    void Clear();
    void ClearSpawners();

    std::vector<SpawnList> registry;
    int32_t max_trains_on_level = 0;
    // The railroads in enabled order, from the train manager.
    std::vector<Railroad*> roads;
    // Where the next round-robin visit starts.
    int32_t next_spawn_offset = 0;
    // The first trains of a network game are all out; nothing more is spawned.
    bool netInit = false;

    // Starts allowed per frame without a cap.
    static constexpr int kUncappedStarts = 10;

private:
    Railroad* RoadOf(const SpawnList& entry) const;
};

} // namespace bd
