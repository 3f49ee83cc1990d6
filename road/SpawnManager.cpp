/*
 * Moves trains from per-road queues onto the railroads. AddSpawner fills the registry, and each
 * frame UpdateSpawnTrain works out how many starts are left, advances the waits and then visits
 * the queues in rotation. Only the front spawner of a queue gathers time, so pauses on one road
 * run one after another. Roads are looked up by index at the moment of use, which lets queues be
 * filled before the roads are known. ForceSpawnNextTrain only moves the waits forward; the start
 * itself still happens in the next UpdateSpawnTrain.
 */
#include "road/SpawnManager.h"

#include "engine/log/Log.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "road/Railroad.h"
#include "road/TrainEnvironment.h"
#include "road/TrainManager.h"
#include "road/WagonSpawner.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace bd {

// --- Spawner ---------------------------------------------------------------------------------

void SpawnManager::Spawner::Update(float dt, const Railroad& railroad) {
    if (!railroad.IsStartBusy()) current_time += dt;
}

// Not const, because a busy start discards the time gathered: with a pause of 2 and 1.5 already
// waited, the full 2 must pass again.
bool SpawnManager::Spawner::IsReadyToStart(const Railroad& railroad) {
    if (railroad.IsStartBusy()) {
        current_time = 0;
        return false;
    }
    if (out_timer < 0) return railroad.GetTrainsCount() == 0;
    return out_timer - current_time <= 0;
}

int SpawnManager::SpawnList::GetBallsToSpawn() const {
    int total = 0;
    for (const Spawner& s : spawners)
        if (s.wagon_spawner) total += s.wagon_spawner->GetBallsToSpawn();
    return total;
}

// --- SpawnManager ----------------------------------------------------------------------------

SpawnManager::~SpawnManager() = default;

// Null for an index outside the known roads. Callers skip such a queue, so it stays in the
// registry and still counts for IsEmpty.
Railroad* SpawnManager::RoadOf(const SpawnList& entry) const {
    if (entry.road_index < 0 || entry.road_index >= static_cast<int>(roads.size())) return nullptr;
    return roads[static_cast<size_t>(entry.road_index)];
}

void SpawnManager::AddSpawner(int road_index, std::unique_ptr<WagonSpawner> spawner, float pause) {
    auto it = std::find_if(registry.begin(), registry.end(),
                           [road_index](const SpawnList& l) { return l.road_index == road_index; });
    if (it == registry.end()) {
        registry.push_back(SpawnList{road_index, {}});
        // push_back may move the storage, so the iterator has to be taken again.
        it = registry.end() - 1;
    }
    Spawner queued;
    queued.wagon_spawner = std::move(spawner);
    queued.out_timer = pause;
    it->spawners.push_back(std::move(queued));
}

void SpawnManager::UpdateSpawnTrain(float dt) {
    const int trains = TrainManager::instance ? TrainManager::instance->GetTrainsCount() : 0;
    // A cap of 3 with 2 trains present leaves 1 start. At or above the cap the method returns
    // before UpdateSpawners, so the waits stand still too.
    int allowed = max_trains_on_level > 0 ? max_trains_on_level - trains : kUncappedStarts;
    if (allowed <= 0) return;

    if (TrainEnvironment::IsActiveNetGame()) {
        if (!netInit && trains == static_cast<int>(registry.size())) {
            netInit = true;
            if (!Connector::instance()->gameCreator)
                NetworkDuel::instance()->PrepareBallInfo(true, true, true);
        }
        // A network game starts exactly one train per road.
        if (netInit) return;
    }

    // Waits advance before the visit, so a pause that runs out in this step starts its train in
    // the same frame.
    UpdateSpawners(dt);

    // The visit starts where the last one left off; a start in this visit moves the offset
    // for the next frame only, so no road is visited twice or skipped.
    const int count = static_cast<int>(registry.size());
    const int first_visit = count > 0 ? next_spawn_offset % count : 0;
    for (int i = 0; i < count; ++i) {
        // With 3 queues and an offset of 2 the visit order is 2, 0, 1. The stored offset may equal
        // the count, which the remainder brings back to 0.
        const int k = (i + first_visit) % count;
        SpawnList& entry = registry[static_cast<size_t>(k)];
        if (entry.spawners.empty()) continue;
        Railroad* road = RoadOf(entry);
        if (!road) continue;
        Spawner& first = entry.spawners.front();
        if (!first.IsReadyToStart(*road)) continue;
        std::unique_ptr<WagonSpawner> spawner = std::move(first.wagon_spawner);
        // The wagon spawner was moved out first because this destroys its holder and leaves
        // `first` dangling.
        entry.spawners.erase(entry.spawners.begin());
        next_spawn_offset = k + 1;
        try {
            road->AddSpawner(std::move(spawner));
        } catch (const std::exception& e) {
            // A refused spawner (an empty one) leaves its queue all the same, so the level's
            // supply can still run out.
            Log::Error(e.what());
            continue;
        }
        if (--allowed <= 0) break;
    }
}

void SpawnManager::UpdateSpawners(float dt) {
    for (SpawnList& entry : registry) {
        if (entry.spawners.empty()) continue;
        if (const Railroad* road = RoadOf(entry)) entry.spawners.front().Update(dt, *road);
    }
}

// A drained list stays in the registry, so the lists must be checked one by one; the network start
// above counts on those lists when it compares trains with queues.
bool SpawnManager::IsEmpty() const {
    for (const SpawnList& entry : registry)
        if (!entry.spawners.empty()) return false;
    return true;
}

float SpawnManager::GetMinLeftTime() const {
    float best = std::numeric_limits<float>::max();
    bool any = false;
    for (const SpawnList& entry : registry)
        for (const Spawner& s : entry.spawners) {
            best = std::min(best, s.left_time());
            any = true;
        }
    return any ? best : 0;
}

bool SpawnManager::ForceSpawnNextTrain() {
    if (IsEmpty()) return false;
    // Spawners that wait for an empty road (negative pause) would run the others' waits
    // backwards; they are ready on their own once the road is empty.
    float wait = std::numeric_limits<float>::max();
    for (const SpawnList& entry : registry)
        for (const Spawner& s : entry.spawners)
            if (s.out_timer > 0) wait = std::min(wait, s.left_time());
    // With no positive pause queued, the largest float would otherwise be added to the front
    // spawners' time.
    if (wait == std::numeric_limits<float>::max()) wait = 0;
    UpdateSpawners(std::max(0.0f, wait));
    return true;
}

int SpawnManager::CalcAllBalls() const {
    int total = 0;
    for (const SpawnList& entry : registry)
        total += entry.GetBallsToSpawn();
    return total;
}

void SpawnManager::Clear() {
    registry.clear();
}

void SpawnManager::ClearSpawners() {
    registry.clear();
}

} // namespace bd
