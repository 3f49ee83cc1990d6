#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class Ball;
class Crossroad;
class GraphPath;
class Railroad;
class SpawnManager;
class Train;
class Wagon;
enum class BALL_TYPE : int32_t;

// Owns the level's roads, crossroads and the list of live trains. Runs the frame step of the
// whole chain system (time scaling, spawning, every road, the reach-end event), keeps the
// normal train speed and the timed slowdown, routes fired balls to the train they touched and
// answers what launchers, the AI, the duel and the tutorials ask about trains. Made by the
// ball manager; the most recent one is `instance`.
class TrainManager final : public Object {
public:
    enum class State : int32_t { IDLE = 0, BONUS_SLOWDOWN = 1 };

    // A manager without roads or spawning that still keeps the list of live trains.
    TrainManager();
    // One railroad per route, in order, with the ball manager's mode for its index; one
    // crossroad per crossing node any road passes; the spawn manager gets the roads.
    TrainManager(const std::vector<GraphPath*>& paths, SpawnManager* spawnManager);
    ~TrainManager();
    TrainManager(const TrainManager&) = delete;
    TrainManager& operator=(const TrainManager&) = delete;

    // The most recently made train manager, or null.
    static Ref<TrainManager> instance;

    // Removes its listeners.
    void Release();

    // Every train now near the hole, in order of entering.
    const std::vector<Train*>& NearHoleTrains() const { return near_hole_trains_; }
    void EnterNearHole(Train* train);
    void ForgetNearHole(Train* train);

    // The frame step: state, spawning and every road over the chain's step, the reach-end event.
    void Update();
    // The chain's step of this frame: the level's step (GameManager::dt) scaled by the tunables'
    // global ball speed, never negative. Worked out once per frame and passed down the roads.
    static float ChainStep();
    // In a window, while a lesson holds the player's fire, every chain stands once a head is this
    // many balls short of its hole.
    static constexpr float kLessonHoldBalls = 3;
    bool LessonHoldsChains() const;

    // --- Speed and state ----------------------------------------------------------------------

    // Normal speed = base × scale.
    void UpdateNormalSpeed(float scale);
    void SetState(State newState);
    void SetState_Slowdown();
    static std::string StateName(State s);

    // --- Level end and effects ----------------------------------------------------------------

    // The level is lost: trains linked per road, drivers out, no more spawning.
    void OnLevelLoose();
    void LinkAllTrains();
    void OutAllTrains();
    void BackAllTrains();
    void StopSpawning();
    // Every road feeds its newest train once more.
    void UpdateRoads();

    // --- Lookups ------------------------------------------------------------------------------

    int GetTrainsCount() const { return static_cast<int>(trains.size()); }
    Train* FindTrain(int train_id) const;
    Railroad* FindRoad(int train_id) const;
    Wagon* FindWagonNode(const Ball* ball) const;
    // The ball's train and its index in that train's balls, rear to front.
    bool FindTrainAndIndex(const Ball* ball, int& train_id, int& ball_index) const;
    // None for an unknown train or an index out of range.
    Ball* FindBall(int train_id, int ball_index) const;
    // The train with the least road left before the hole; the earliest wins ties.
    Train* FindNearToHole() const;
    // Wagons whose ball has colour `type`, rear to front, of that train, or of every train
    // road by road for id −1.
    std::vector<Wagon*> GetTrainTypedWagons(int train_id, BALL_TYPE type) const;
    void GetNeighborBalls(const Ball* ball, int direction_count, std::vector<Ball*>& balls, bool forward,
                          float min_dist_to_connect) const;
    // Takes the ball out of its train.
    void ExcludeBallFromTrain(Ball* ball);
    // OR of every road's colour mask.
    int32_t GetBallsMaskFromSpawners() const;
    // The road point one ball radius behind (`is_forward`) or ahead of the ball, turned by the
    // road's heading there; false without a manager, a train or a road.
    static bool GetNearBallPos(bool is_forward, const Ball* ball, Vec3& position, Quat& rotation);

    // --- Tests over all trains ----------------------------------------------------------------

    // No train is inserting or moved in this frame.
    bool IsAllTrainsStay() const;
    bool IsTrainsHasGaps() const;
    bool IsTrainCollapsionDone() const;
    bool IsCanMatchCollapse() const;
    // No train inserting, with a gap with matching ends, with a busy driver, with a gap wider
    // than the connect distance, or (with `need_full_stop`) moved in this frame.
    bool IsAllTrainsDontBusy(bool need_full_stop) const;

    // --- Listeners ----------------------------------------------------------------------------

    void OnTrainSpawn(Train* train);
    void OnTrainDie(Train* train);
    // Hands a fired ball to the train of the ball it touched.
    bool OnInsertBall(Ball* ball, Ball* hit_ball, int player_id, bool& is_matched);
    // Left Shift collapses the clicked ball's train, left Control its wagon.
    void OnDebugCollapse(Ball* ball);
    // Debug layer: every train, every road's start and end, every crossroad.
    void DrawGizmos() const;

    std::vector<std::unique_ptr<Railroad>> roads;
    // Train that lost a ball at the road end in this frame, or null.
    Train* reached_hole_train = nullptr;
    std::vector<std::unique_ptr<Crossroad>> cross_roads;
    // Every live train, in order of spawning.
    std::vector<Train*> trains;
    SpawnManager* spawn_manager = nullptr;
    // Some road is not classic: the launchers skip their colour filter.
    bool disable_rocket_balls_filter = false;
    // Every road is classic: a ball at the hole loses, all trains dead wins.
    bool classic_kobkob_mode = true;
    // Normal train speed now, in units per second.
    float CURRENT_TRAIN_NORMAL_SPEED = 0;
    float BASE_TRAIN_SPEED = 0;
    // No operation sets it.
    bool is_out_all_trains = false;
    State state = State::IDLE;
    float bonus_timer = 0;

private:
    std::vector<Train*> near_hole_trains_;

    void Listen();
    void UpdateSlowdown();
    void UpdateDriversNormalSpeed();
    void MakeCrossroads();

    std::vector<EventSubscription> subscriptions_;
};

} // namespace bd
