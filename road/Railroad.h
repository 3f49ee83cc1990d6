#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class Crossroad;
class GraphPath;
class Train;
class WagonSpawner;

// One enabled route of the road graph in play: the trains rolling along it, the spawner
// feeding its newest train, the crossroads it passes and its road mode. Distances are route
// distances, 0 at the start and `length` at the hole. Owned by the train manager.
class Railroad final {
public:
    enum class ROADMODE : int32_t {
        KobKob = 0,
        KeepCenter = 1,
        Moving = 2,
        MovingCycled = 3,
        SingleTrain = 4
    };

    // A crossroad on this road and its cross node's distance along the road.
    struct RoadCross {
        Crossroad* cross = nullptr;
        float position = 0;
    };

    // Free distance reported when nothing lies ahead.
    static constexpr float FREE_WAY = 1000;
    // Answer of `FindClosestDistance` when no sample was taken.
    static constexpr float NO_SAMPLE = 3.4028235e38f;

    Railroad(GraphPath& route, ROADMODE roadMode);
    ~Railroad();
    Railroad(const Railroad&) = delete;
    Railroad& operator=(const Railroad&) = delete;

    // Once per frame from the train manager, over the chain's step `dt`: spawner, trains, empty
    // trains, requested train.
    void Update(float dt);
    // Lets the spawner work on the newest train; drops it when it is done.
    void UpdateSpawnWagons();
    // Attaches a spawner and starts its train; throws when one is attached or it is empty.
    void AddSpawner(std::unique_ptr<WagonSpawner> spawner);
    void ClearSpawner();
    // A new train at index 0, loaded by the spawner and announced.
    Train* CreateTrain();
    // Removes the train, frees its crossroads and releases it. The train's memory lasts until
    // the end of the next road update, so this frame's events may still name it.
    void DeleteTrain(Train* train);
    // Deletes trains without wagons, except while the spawner never ends.
    void RemoveEmptyTrains();
    bool IsStartBusy() const;
    bool IsCycledMode() const;

    // Lists a crossroad on this road, once.
    void Add(Crossroad* crossroad);
    // The train takes, keeps or frees this road's crossroads by what it covers.
    void UpdateCrossroads(Train& train);
    // The rear train of two neighbours takes the wagons of the front one; throws otherwise.
    void LinkTrains(Train* t1, Train* t2);
    void LinkAllTrains();

    // Free distance ahead of `from` to the nearest crossroad held by another train or to the
    // next train's tail; `obstacle` is set to that train when a train sets the limit.
    float GetForwardFreeDistance(float from, const Train* skip, Train** obstacle = nullptr) const;
    // Free distance behind `from`, keeping one unit behind the other train's head.
    float GetBackwardFreeDistance(float from, const Train* skip) const;
    Vec3 GetPositionOnRoad(float distance) const;
    Vec3 GetPositionOnRoad(float distance, float& heading) const;
    // Smallest distance from `point` to samples of the road every `step` units; `roadDistance`
    // is where it was found. A step of 0 or less samples nothing: both are NO_SAMPLE.
    float FindClosestDistance(Vec3 point, float step, float& roadDistance) const;

    void OutAllTrains();
    void BackAllTrains();
    void RecalculateBallsCount();

    const std::vector<Train*>& GetTrains() const { return trainList_; }
    int GetTrainsCount() const { return static_cast<int>(trainList_.size()); }
    Train* GetNearHoleTrain() const { return trainList_.empty() ? nullptr : trainList_.back(); }
    int32_t GetBallsMask() const { return ballsMask; }
    Train* FindTrain(int trainId) const;
    WagonSpawner* GetSpawner() const { return wagon_spawner.get(); }
    float center() const { return rollout_distance; }

    // Name of a road mode; an undefined value is its number.
    static std::string ModeName(ROADMODE mode);

    const ROADMODE mode;
    float last_near_hole_position = 0;
    std::vector<RoadCross> road_crosses;
    std::unique_ptr<WagonSpawner> wagon_spawner;
    int32_t ballsMask = 0;
    float length = 0;
    bool create_one_train = false;
    float rollout_distance = 0;
    float nearhole_distance = 0;
    GraphPath& graph_path;

private:
    int IndexOf(const Train* train) const;
    // Calls `fn` for each train listed now; trains may come and go meanwhile.
    template <class Fn> void ForEachListedTrain(Fn&& fn);

    // Index 0 is the newest train (nearest the start), the last the one nearest the hole.
    std::vector<std::unique_ptr<Train>> trains_;
    std::vector<Train*> trainList_;
    // Deleted trains, kept until the next update ends.
    std::vector<std::unique_ptr<Train>> released_;
    // The copy of the list that ForEachListedTrain walks, kept for its memory; a walk inside a
    // walk makes its own copy.
    std::vector<Train*> walk_;
    bool walking_ = false;
};

} // namespace bd
