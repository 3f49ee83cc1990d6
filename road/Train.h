#pragma once

#include "road/TrainEngine.h"
#include "road/Wagon.h"
#include "road/WagonList.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class Ball;
class Railroad;
class TrainDriver;
class Wagon;
enum class BALL_TYPE : int32_t;

// One run of matching balls found by the match check, from its rear-most to its front-most
// wagon.
struct MatchWagons {
    Wagon* left_node = nullptr;
    Wagon* right_node = nullptr;
    // The found ball first, then the balls toward the rear, then those toward the front.
    std::vector<Ball*> balls;
    // False when more collapses are expected once the gap closes.
    bool is_last_match = true;
};

// One chain of balls on one road: its wagons rear (road start) first, a speed controller and
// a driver chosen by the road's mode. Moves by pushing its wagons, closes gaps whose ends
// match, takes fired balls in and collapses runs of three or more. Owned by its road.
class Train final {
public:
    using Engine = TrainEngine;

    // A neighbour pair recorded by the debug collapse check.
    struct Pair {
        Wagon* node = nullptr;
        Wagon* next = nullptr;
        float prev_dist = 0;
    };

    // A run found by the sequence query: `count` wagons from `start_node` toward the front.
    struct Sequence {
        Wagon* start_node = nullptr;
        int count = 0;

        void Reset() { *this = {}; }
        // The wagon after the run; null without a start.
        Wagon* NextNode() const;
        Ball* LastBall() const;
        Ball* MiddleBall() const;
        // "Seq (count) : " and each ball's colour name followed by a blank.
        std::string ToString() const;
    };

    static constexpr float SAFE_ZONE = 1;
    static int next_id;
    // The tunables' brake distance + 1.
    static float BREAK_DISTANCE();

    // A train on `road` with the driver of the road's mode.
    explicit Train(Railroad& road);
    // A train on no road and without a driver; it caches no ball sizes.
    Train();
    ~Train();
    Train(const Train&) = delete;
    Train& operator=(const Train&) = delete;

    // The frame step over the chain's step `dt`: driver, match check, road end, crossroads, ball
    // placement.
    void Update(float dt);
    void SetDriver(std::unique_ptr<TrainDriver> newDriver);
    TrainDriver* GetDriver() const { return driver.get(); }
    Railroad* GetRoad() const { return road; }

    // --- Motion -------------------------------------------------------------------------------

    // Pushes the train by `move` (forward when ≥ 0); with the safe zone, one push back keeps a
    // unit of space to whatever lies in the way.
    void Move(float move, bool allow_safe_zone, bool allow_insertion);
    // Walks from `node` toward the front (forward) or the rear moving each wagon; overlaps
    // are passed on. Answers the move left when the walk ended.
    float PushWagons(Wagon* node, bool forward, float move, bool allow_insertion);
    // Every wagon moves by `move` without pushing.
    void GoOut(float move);

    float GetFreeDistanceForward(Train** obstacle = nullptr) const;
    float GetFreeDistanceBackward() const;
    bool CanMove(float move) const;
    bool IsStuck() const;

    // right.position − left.end; negative when they overlap.
    static float GetDistance(const Wagon* left, const Wagon* right) {
        if (!left || !right) return FLT_MAX;
        return right->transform.position - left->end();
    }
    // Distance to the front or rear neighbour; the largest float without one.
    static float GetNextDistance(const Wagon* node);
    static float GetPrevDistance(const Wagon* node);
    static float GetDirectionDistance(const Wagon* node, bool forward);

    // Largest gap between neighbours (their positions less one ball diameter, 0 when touching); −1
    // for fewer than two wagons. Cached until a wagon moves, comes or goes.
    float GetMaxGapSize();
    bool IsHasGaps();
    bool IsCanMatchCollapse();
    bool IsCollapsionActive();
    bool IsStay() const { return !is_insertion && !is_last_move; }

    // --- Geometry -----------------------------------------------------------------------------

    float GetTailPosition() const;
    float GetHeadPosition() const;
    float GetSafeTailPosition() const { return GetTailPosition() - SAFE_ZONE; }
    float GetSafeHeadPosition() const { return GetHeadPosition() + SAFE_ZONE; }
    float GetLength() const { return GetHeadPosition() - GetTailPosition(); }
    Wagon* GetFirstWagon() const { return wagons.First(); }
    Wagon* GetLastWagon() const { return wagons.Last(); }
    const WagonList& GetWagons() const { return wagons; }
    int GetWagonsCount() const { return wagons.Count(); }
    // Balls of the wagons that hold one, rear to front.
    std::vector<Ball*> GetWagonBalls() const;
    Wagon* FindWagon(const Ball* ball) const;
    bool IsEmpty() const { return wagons.Empty(); }
    // Inside [tail, head], or [tail − 1, head + 1] with the safe zone.
    bool IsInInside(float distance, bool use_safe_zone) const;
    // Appends the balls of up to `direction_count` neighbours of `ball`'s wagon toward the
    // front (forward) or the rear; stops at an empty wagon or, when `min_dist_to_connect` > 0,
    // at a neighbour farther than it.
    void GetNeighborBalls(const Ball* ball, int direction_count, std::vector<Ball*>& balls, bool forward,
                          float min_dist_to_connect) const;
    // Takes the ball out of its wagon; empty wagons go at the next frame step.
    void ClearBall(const Ball* ball);
    // Lays all wagons end to end from the first wagon's position and places the balls.
    void ArrangeWagons();
    void SetPosition(float pos);

    // --- Hole registry, lifetime -------------------------------------------------------------

    // Enters or leaves the train manager's list of trains near the hole.
    void OnNearHoleEnter();
    void OnNearHoleLeave();
    bool IsNearHole() const { return is_near_hole; }
    // Releases every wagon with its ball destroyed and drops the driver.
    void Clear();
    // Leaves the hole registry and drops road, driver and wagons (the balls stay).
    void Release();
    // Restarts the train ids.
    static void ClearStatic();
    // Appends the other train's wagons at this train's front, in order.
    void CaptureWagonsFrom(Train& other);
    // Puts a spawned wagon behind the rear.
    void AddNextWagon(std::unique_ptr<Wagon> wagon);
    // Puts a wagon in front of the front wagon, as it is.
    void AddFrontWagon(std::unique_ptr<Wagon> wagon);
    // Takes up to `count` wagons off the front; their balls go back to the pool.
    void RemoveFrontWagons(int count);
    // Moves one wagon by `move` without pushing its neighbours.
    void MoveWagon(Wagon* wagon, float move) {
        if (!wagon) return;
        wagon->Move(move, false, step_);
        InvalidateGaps();
    }
    // Wraps a ball in a new wagon behind the rear.
    void InsertToBegin(Ball* ball);

    // --- Insertion and collapse --------------------------------------------------------------

    // Places a fired ball that touched `hit_ball` in a new wagon beside it; `is_matched` tells
    // whether it matches a neighbour. False when it could not go in.
    bool InsertBall(Ball* ball, Ball* hit_ball, int player_id, bool& is_matched);
    // Requests a match check between `node` and its front (forward) or rear neighbour.
    void NeedCheckMatch3(Wagon* node, bool forward);
    // Collapses the runs around flagged wagons; false when no wagon was flagged.
    bool CheckMatch3();
    Wagon* FindFirstMatch3Wagon();
    void OnMatch(MatchWagons& match);
    void UpdateLastCollapseFlag(MatchWagons& match) const;
    // Takes the wagons from `left` to `right` out of the train; their balls stay alive.
    void RemoveWagons(Wagon* left, Wagon* right);
    bool IsNeighborNodeMatch(const Wagon* node, bool forward) const;
    bool IsMatchedBallWichNeighbor(const Wagon* wagon) const;
    bool IsConnectedLeftRight(const Wagon* left, const Wagon* right) const;
    // Collapses the whole train as one run.
    void MatchAll();
    // Collapses the single wagon of `ball`.
    void MatchBall(const Ball* ball);
    // The next run of at least `min_balls` wagons matching `match_type`, past `offset`.
    std::optional<Sequence> FindMatchSequence(const Sequence* offset, BALL_TYPE match_type, int min_balls,
                                              bool allow_gaps) const;
    // Debug self-check of collapses missed between the two calls.
    void DBG_CheckWagonsCollapse_Begin();
    void DBG_CheckWagonsCollapse_End();

    // "Train{id} DRIVER"; "Train{id}" without a driver.
    std::string ToString() const;
    // Debug layer: the head and tail lines, the braking reach and the train's text.
    void DrawGizmos() const;

    const int train_id;
    Engine engine;
    bool is_last_move = false;
    float cached_ball_radius = 0;
    float cached_ball_diameter = 0;
    float cached_max_ball_connect_distance = 0;
    bool is_near_hole = false;
    bool is_insertion = false;
    bool need_clear_empty_wagons = false;
    std::vector<Pair> check_collapse_list;

private:
    // Wagons moved, came or went: the largest gap is worked out again when asked.
    void InvalidateGaps() { max_gap_size = -1; }
    bool RemoveWagonsPastEnd();
    // The chain's step of the frame being driven (growing wagons grow by it).
    float step_ = 0;
    void PlaceBalls();
    float ConnectDistance() const { return cached_max_ball_connect_distance; }

    WagonList wagons;
    Railroad* road = nullptr;
    std::unique_ptr<TrainDriver> driver;
    float max_gap_size = -1;
};

} // namespace bd
