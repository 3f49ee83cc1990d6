/*
 * Ties a ball to a stretch of road, whose position and width decide where the ball is placed. A
 * fired ball enters at width 0 through SetInsertionBall, grows through UpdateInsertion and is
 * blended into place by UpdateBall. A spawned wagon can carry just a colour until UpdateBall makes
 * its ball.
 */
#include "road/Wagon.h"

#include "engine/core/GameObject.h"
#include "level/LogicEvents.h"
#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Railroad.h"
#include "road/TrainEnvironment.h"

namespace bd {

Wagon::~Wagon() = default;

void Wagon::SetBall(Ball* newBall) {
    // Setting the ball already held must not destroy it.
    if (ball.get() != newBall) Release(true);
    ball = BallRef(newBall);
    if (newBall) newBall->SetState(Ball::State::TRAJECTORY);
    transform.width = Ball::DIAMETER();
    // Clears the pending colour, so UpdateBall will not make another ball from it later.
    spawn_type = BALL_TYPE::NONE;
}

void Wagon::SetInsertionBall(Ball* newBall) {
    if (newBall) insertion_pos = newBall->transform().position();
    SetBall(newBall);
    // Has to follow SetBall, which sets the full width.
    transform.width = 0;
    is_insertion = true;
}

Ball* Wagon::RemoveBall() {
    Ball* held = ball.get();
    ball.reset();
    if (held) held->parent_id = -1;
    return held;
}

void Wagon::Release(bool destroy_ball) {
    Ball* held = ball.get();
    ball.reset();
    if (held && destroy_ball) held->DestroyBall(false);
}

void Wagon::SetBallTrainId(int id) {
    if (Ball* held = ball.get()) held->parent_id = id;
}

bool Wagon::UpdateInsertion(bool forward, float dt) {
    const float diameter = Ball::DIAMETER();
    float growth = TrainEnvironment::Dynamics().BALL_INSERTION_SPEED * dt;
    transform.width += growth;
    if (transform.width > diameter) {
        // Cuts the growth to what fitted: at diameter 0.5, width 0.45 and growth 0.1, the excess
        // is 0.05 and 0.05 remains. The shift below then leaves the front edge where it was.
        growth -= transform.width - diameter;
        transform.width = diameter;
        is_insertion = false;
        need_check_match3 = true;
        LogicEvents::OnBallInserted.Raise(ball.get());
    }
    // Pushed toward the rear, the wagon grows toward the rear.
    if (!forward) transform.position -= growth;
    return need_check_match3;
}

void Wagon::UpdateInsertionPos() {
    Ball* held = ball.get();
    if (!held) return;
    const float t = math::Clamp01(transform.width / Ball::DIAMETER());
    // Reads the road position just set by PlaceHeld, so placing must come first. At half width the
    // ball is halfway between hit point and road.
    const Vec3 onRoad = held->transform().position();
    held->transform().SetPosition(insertion_pos + (onRoad - insertion_pos) * t);
}

// Places `held`, the wagon's ball, at `distance` along `path`.
static void PlaceHeld(Wagon& wagon, Ball& held, const GraphPath& path, float distance,
                      bool allowResetDisableMatch) {
    const GraphPath::EdgeAndDistance place = path.GetEdgeAndDistance(distance);
    // Without an edge at this distance the ball and its path_distance stay as they were.
    if (!place.edge) return;
    const float delta = distance - held.path_distance;
    held.SetSplinePos(place.edge->spline(), place.distance, delta);
    if (allowResetDisableMatch) {
        // A ball that stands still has settled against its neighbours.
        if (delta == 0) wagon.disable_match = false;
        // When the flag is off, path_distance keeps its old value and the next delta is still
        // measured from there.
        held.path_distance = distance;
    }
}

void Wagon::UpdateBall(const Railroad& road) {
    Ball* held = ball.get();
    // The ball is made only once the wagon's rear edge has passed the start of the road.
    if (!held && spawn_type != BALL_TYPE::NONE && transform.position > 0) {
        SetBall(Ball::Create(spawn_type));
        held = ball.get();
    }
    if (held) PlaceHeld(*this, *held, road.graph_path, center(), true);
    if (is_insertion) UpdateInsertionPos();
}

void Wagon::UpdateBallPos(const Railroad& road, bool allowResetDisableMatch) {
    SetBallPos(road.graph_path, center(), allowResetDisableMatch);
}

void Wagon::SetBallPos(const GraphPath& path, float distance, bool allowResetDisableMatch) {
    if (Ball* held = ball.get()) PlaceHeld(*this, *held, path, distance, allowResetDisableMatch);
}

void Wagon::InitWidth() {
    if (transform.width == 0 && (ball || spawn_type != BALL_TYPE::NONE)) transform.width = Ball::RADIUS();
}

std::string Wagon::ToString() const {
    const Ball* held = ball.get();
    return "[Wagon: ball=" + (held ? held->ToString() : std::string("empty")) + "]";
}

} // namespace bd
