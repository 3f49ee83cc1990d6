/*
 * Holds what the road drivers share: choosing a driver for a road mode, the normal speed, the
 * braked rollback and the pull that closes gaps between matching ends. Drivers reach the wagons
 * through the train's own methods and steer its speed through its engine. When the pull closes a
 * gap, it requests a match check and calls the virtual Rollback, so each driver decides whether
 * the train recoils.
 */
#include "road/TrainDriver.h"

#include "engine/log/Log.h"
#include "road/BallManager.h"
#include "road/Train.h"
#include "road/TrainDriverKeepCenter.h"
#include "road/TrainDriverMoving.h"
#include "road/TrainDriverZ.h"
#include "road/TrainEnvironment.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"

#include <cassert>

namespace bd {

TrainDriver::TrainDriver(Train& driven) : train(driven) {
    // Only the current speed is set. With target and acceleration still 0, the engine's Update
    // leaves a positive speed as it is, so the train holds it until a driver sets a new target.
    train.engine.cur_speed = TrainEnvironment::Dynamics().ROLLOUT_SPEED;
}

TrainDriver::~TrainDriver() = default;

std::unique_ptr<TrainDriver> TrainDriver::Create(Train& train, Railroad::ROADMODE mode) {
    switch (mode) {
    case Railroad::ROADMODE::KobKob:
    case Railroad::ROADMODE::SingleTrain:
        return std::make_unique<TrainDriverZ>(train);
    case Railroad::ROADMODE::KeepCenter:
        return std::make_unique<TrainDriverKeepCenter>(train);
    case Railroad::ROADMODE::Moving:
        return std::make_unique<TrainDriverMoving>(train, false, false);
    case Railroad::ROADMODE::MovingCycled:
        return std::make_unique<TrainDriverMoving>(train, true, false);
    }
    Log::Error("Unsuported Road mode: " + Railroad::ModeName(mode));
    return std::make_unique<TrainDriverZ>(train);
}

float TrainDriver::GetTrainSpeed(bool is_nearhole) {
    const float normal = TrainManager::instance ? TrainManager::instance->CURRENT_TRAIN_NORMAL_SPEED : 0;
    return is_nearhole ? normal * TrainEnvironment::Dynamics().NEAR_HOLE_SPEED_FACTOR : normal;
}

Railroad& TrainDriver::road() const {
    assert(train.GetRoad() && "a driver needs its train on a road");
    return *train.GetRoad();
}

// The speed must be set before BreakByDistance, which derives the deceleration from it. With speed
// -10 and distance 2 that is 100 / 4 = 25, so the train stops after 0.4 seconds.
void TrainDriver::RollbackDistance(float distance) {
    train.OnNearHoleLeave();
    train.engine.cur_speed = -TrainEnvironment::Dynamics().AFTER_COLLAPSE_ROLLBACK_SPEED;
    train.engine.BreakByDistance(distance);
}

// Walks from rear to front, moving each wagon back by the pull gathered so far. At 2 units per
// second and a step of 0.02, a matching gap adds 0.04, so a gap of 0.05 shrinks to 0.01 and closes
// in the next frame.
void TrainDriver::UpdateMatchGravity(float dt) {
    const TrainDynamics& dyn = TrainEnvironment::Dynamics();
    const float connect = dyn.MAX_BALL_CONNECT_DIST;
    float pull = 0;
    for (Wagon* w = train.GetFirstWagon(); w;) {
        Wagon* right = w->Next();
        const float before = right ? Train::GetDistance(w, right) : 0;
        train.MoveWagon(w, -pull);
        // The front wagon has no gap ahead but still takes its pull, so the walk ends only after
        // the move.
        if (!right) break;
        float now = Train::GetDistance(w, right);
        if (now <= connect) {
            right->disable_match = false;
            now = 0;
        }
        if (before <= connect) {
            // No gap here: the pull carries on.
        } else if (!BallManager::IsBallMatch(w->GetBall(), right->GetBall())) {
            pull = 0; // the part beyond a gap with different ends stays
        } else {
            pull += dyn.COLLAPSE_MATCH_SPEED * dt;
            if (pull > now) {
                // The gap closes in this frame.
                train.NeedCheckMatch3(w, true);
                Rollback();
                // Cut to what is left of the gap, so the front part lands touching instead of
                // overlapping.
                pull = now;
            }
        }
        w = right;
    }
}

} // namespace bd
