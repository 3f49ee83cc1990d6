#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "road/Ball.h"
#include "road/BallRef.h"

#include <string>

namespace bd {

class GraphPath;
class Railroad;
class WagonList;

// Place and width of a wagon on its road.
struct WagonTransform {
    float position = 0; // distance of the rear edge along the road
    float width = 0;    // one ball diameter when complete, 0 when an insertion starts
};

// One slot of a train: a stretch of road holding one ball. Places its ball on the road, grows
// from nothing to a ball's width after an insertion and blends the inserted ball from where it
// hit to its place. Owned by its train's wagon list.
class Wagon final {
public:
    Wagon() = default;
    ~Wagon();
    Wagon(const Wagon&) = delete;
    Wagon& operator=(const Wagon&) = delete;

    float center() const { return transform.position + transform.width * 0.5f; }
    float end() const { return transform.position + transform.width; }
    Ball* GetBall() const { return ball.get(); }

    // Neighbours in the train: toward the front (the hole) and toward the rear (the start).
    Wagon* Next() const { return next_; }
    Wagon* Previous() const { return prev_; }
    Wagon* Neighbor(bool forward) const { return forward ? next_ : prev_; }

    // Holds `newBall` (a ball held before is destroyed), which joins a chain; full width.
    void SetBall(Ball* newBall);
    // Holds a fired ball from where it hit: width 0, growing.
    void SetInsertionBall(Ball* newBall);
    // Empties the wagon; the ball belongs to no train afterwards.
    Ball* RemoveBall();
    // Forgets the ball, destroying it without an effect when `destroy_ball` is set.
    void Release(bool destroy_ball);
    void SetBallTrainId(int id);
    // Moves by `move`; a growing wagon grows by a step of `dt` when `allow_insertion` is set.
    void Move(float move, bool allow_insertion, float dt) {
        transform.position += move;
        if (is_insertion && allow_insertion) UpdateInsertion(move >= 0, dt);
    }
    // One step of growth over `dt`; toward the rear when not `forward`. Answers `need_check_match3`.
    bool UpdateInsertion(bool forward, float dt);
    // Blends the inserted ball from its hit point to its place on the road by the growth.
    void UpdateInsertionPos();
    // Makes a pending ball, places the ball at the wagon's centre and blends an inserting one.
    void UpdateBall(const Railroad& road);
    void UpdateBallPos(const Railroad& road, bool allowResetDisableMatch);
    void SetBallPos(const GraphPath& path, float distance, bool allowResetDisableMatch);
    // A wagon of width 0 that holds a ball or a pending colour takes a ball radius.
    void InitWidth();

    // "[Wagon: ball={ball}]", "empty" without a ball.
    std::string ToString() const;

    WagonTransform transform;
    BALL_TYPE spawn_type = BALL_TYPE::NONE;
    BallRef ball;
    Vec3 insertion_pos;
    bool is_insertion = false;
    bool need_check_match3 = false;
    bool disable_match = false;
    int player_id = -1;

private:
    friend class WagonList;
    Wagon* prev_ = nullptr;
    Wagon* next_ = nullptr;
    const WagonList* list_ = nullptr;
};

} // namespace bd
