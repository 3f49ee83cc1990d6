#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "level/Rocket.h"
#include "road/Ball.h"
#include "road/BallGenerator.h"
#include "road/BallRef.h"
#include "road/BallSet.h"

#include <vector>

namespace bd {

// A place on a ball ring.
struct Sector {
    // None once a collapse destroyed the ball (or the ball left the ring's hold).
    BallRef ball;
    // Arc length the place takes: the ball diameter when full, 0 when a fired ball has just gone
    // in, shrinking towards 0 when empty.
    float width = 0;
    // A fired ball is still growing into this place.
    bool is_insertion = false;
    // World position of the fired ball when it went in.
    Vec3 insertion_pos;
    bool need_check_match3 = false;

    // The living ball of the place, or null.
    Ball* Get() const { return ball.get(); }
};

// A closed loop of balls turning about its centre (the roulette level's playing piece). Fired balls
// go into it, runs of three or more collapse, emptied places shrink away and the ring closes up,
// a closing gap whose sides match collapses next; a ring with fewer places than lessThenBallsDie
// breaks up with its reward. Its radius follows its content: the places' length over 2π.
class CircleController : public Component {
    BD_TYPE(CircleController, Component)

public:
    CircleController() = default;

    // --- Settings ------------------------------------------------------------------------------

    int rewardCoins = 1;
    BallSet ballColors;
    float initRadius = 2;
    // Arc length per second the ring turns, and per second an empty place shrinks.
    float rotateSpeed = 1;
    float collapseSpeed = 0.3f;
    bool disableInsertion = false;
    int lessThenBallsDie = 4;
    // Set when the ring is about to break up; a stopped ring no longer turns.
    bool Stop = false;

    // --- Run-time state ------------------------------------------------------------------------

    float cur_radius = 0;
    float min_radius = 0;
    float old_radius = 0;
    // Arc length gathered in the frame from growing and shrinking places.
    float add_move = 0;
    // The ring is settling; it does not turn meanwhile.
    bool is_busy = false;
    bool need_check_match3 = false;
    std::vector<Sector> sectors;
    bool is_inited = false;
    BallGenerator ball_generator;

    // Single-precision 2π, as the ring computes with it.
    static constexpr float kTwoPi = 6.2831855f;

    // --- Overridable operations, in slot order ---------------------------------------------------

    virtual void SpawnBalls();
    // True when the ring holds no place at all.
    virtual bool IsDone() const { return sectors.empty(); }

    // --- Operations ----------------------------------------------------------------------------

    // The generator takes ballColors, then Init.
    void Awake() override;
    // Debug layer: the ring's circle and its local x axis.
    void OnDrawGizmos() override;
    // Spawns and places the balls once; later calls do nothing.
    void Init();
    // The ring's frame with the level's (capped) step.
    void UpdateCircle(float dt);
    // Offers a fired ball that touched `collided_ball`; true when the ring took it.
    bool OnTryInsert(Ball* ball, Ball* collided_ball, int player_id, bool& is_matched);
    // Breaks the ring up at once, with its reward when asked.
    void DestroyAllBalls(bool needRewards);
    // With the left Shift held the ring breaks up with reward, else the ball's place collapses.
    void OnClickBall(Ball* ball);
    // The ball is in one of the places, alive and still growing in.
    bool IsBallInInsertion(const Ball* ball) const;
    // The ring the ball is attached to, or none.
    static CircleController* GetParentCircle(const Ball* ball);

    // Number of places, empty and growing ones included.
    int balls_count() const { return static_cast<int>(sectors.size()); }
    int FindSectorIndex(const Ball* ball) const;
    // Cyclic neighbours; none for a ring of one place (or an index outside the ring).
    Sector* GetPrevSector(int index);
    Sector* GetNextSector(int index);
    int FindMatch3Sector() const;
    float CalcLength() const;
    // Puts `ball` into a new growing place at `index`.
    void InsertBall(Ball* ball, int index);
    // Places every ball; growing places advance with the engine's frame time. True when a growing
    // place was met.
    bool UpdateBallsPos(float move);
    void CheckMatch3();
    // True when an empty place is still wider than 0 after the step.
    bool CollapseEmpty(float dt);
    // Reports and destroys a run.
    virtual void Match3Balls(const std::vector<int>& run);

protected:
    // The collapse report of a run, and the destruction of its balls.
    void ReportRun(const std::vector<int>& run);
    void DestroyRun(const std::vector<int>& run);
    // While true, a place that finishes growing or a closing gap flags no check of the ring.
    virtual bool MatchChecksSuspended() const { return false; }
    // A new full place for `ball` (TRAJECTORY, attached to the ring), appended.
    void AddSpawnedBall(Ball* ball, int index);
    // The ball of place `index` becomes a fresh ball of `type` with the old one's rotation.
    void ReplaceSector(int index, BALL_TYPE type);

private:
    void AttachBall(Ball* ball, bool spin);
    void SetBallPos(Ball* ball, float p, float move);
    // One growth step of a growing place; true when its ball has fully gone in and needs a check.
    bool StepInsertion(Sector& s);
    void OnCollapse(int index);
};

} // namespace bd
