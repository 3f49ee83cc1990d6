/*
 * Keeps one chain centred on the road's marker by moving it each frame at a speed taken from its
 * distance to the marker. The engine is updated, but its speed does not drive these moves. An open
 * gap first gets an extra forward push, then the centring move follows.
 */
#include "road/TrainDriverKeepCenter.h"

#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"

#include <cmath>

namespace bd {

// The middle is the tail plus half the length of the packed chain, so gaps do not shift it. With
// the marker at 20, the tail at 10 and 8 balls of radius 0.5, the middle is 14 and the delta 6,
// meaning forward.
float TrainDriverKeepCenter::CenterDelta() const {
    return road().rollout_distance -
           (train.GetTailPosition() + Ball::RADIUS() * static_cast<float>(train.GetWagonsCount()));
}

void TrainDriverKeepCenter::Drive(float dt) {
    const TrainDynamics& dyn = TrainEnvironment::Dynamics();
    train.engine.Update(dt);

    const float gap = train.GetMaxGapSize();
    if (gap > dyn.MAX_BALL_CONNECT_DIST) {
        // The rear part is pushed on until it touches the front part.
        const float x = math::Clamp(gap, 0.0f, 1.0f);
        // The push eases off as the gap narrows: a gap of 1 or more gives the full closing speed,
        // a gap of 0.5 gives 0.65 of it, and the factor stays above 0.3.
        train.Move((0.7f * x + 0.3f) * dyn.COLLAPSE_MATCH_SPEED * dt, false, true);
    }

    // Measured after the gap push, which may have moved the tail.
    float delta = CenterDelta();
    const BallManager* manager = BallManager::instance.get();
    const float speedFactor = manager ? manager->levelSpeedFactor : 1.0f;
    if (std::fabs(delta) < Ball::RADIUS() / 5 * speedFactor) {
        TrainEnvironment::SendAchievement(TrainEnvironment::AchieveEvent::END_ROLLOUT);
        delta = 0;
    }
    // The clamp never goes below the normal speed, so only a delta of exactly 0 gives a zero sign
    // and rest. The dead zone above sets that 0, which keeps the chain from swinging around the
    // marker.
    const float speed = math::Clamp(std::fabs(delta), GetTrainSpeed(train.is_near_hole), dyn.ROLLOUT_SPEED);
    const float sign = delta > 0 ? 1.0f : (delta < 0 ? -1.0f : 0.0f);
    // Always a move, a zero one too: the push walk lets inserted wagons grow.
    train.Move(sign * speed * dt, false, true);
}

// The delta keeps its sign here, so a chain too far forward does not count as busy.
bool TrainDriverKeepCenter::IsBusy() const {
    return CenterDelta() > Ball::RADIUS();
}

// Both values are positive when the chain sticks out. With the marker at 20, 8 balls of radius
// 0.5, the tail at 14 and the head at 25, rear is 2 and front is 1, together the 3 units of gaps.
void TrainDriverKeepCenter::GetTailDeltas(float& rear, float& front) const {
    const float half = Ball::RADIUS() * static_cast<float>(train.GetWagonsCount());
    const float marker = road().rollout_distance;
    rear = marker - half - train.GetTailPosition();
    front = train.GetHeadPosition() - (half + marker);
}

} // namespace bd
