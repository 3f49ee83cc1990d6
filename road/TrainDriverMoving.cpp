/*
 * Runs a chain along the road by switching between a fast rollout and normal movement. Each frame
 * updates the engine, lets the current state adjust its target, pushes the train and then pulls
 * matching gaps shut. Rollback is not overridden, so a closing gap requests a match check without
 * changing the speed.
 */
#include "road/TrainDriverMoving.h"

#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"

namespace bd {

TrainDriverMoving::TrainDriverMoving(Train& driven, bool rollToCollapseGaps, bool singleTrainMode)
    : TrainDriver(driven), need_roll_to_collapse_gaps(rollToCollapseGaps),
      is_single_train_mode(singleTrainMode) {
    // No target yet: the train keeps the rollout speed.
    roll_out_distance = is_single_train_mode ? road().rollout_distance : road().length;
}

void TrainDriverMoving::Drive(float dt) {
    train.engine.Update(dt);
    if (state == State::ROLLOUT)
        RolloutStep();
    else
        NormalStep();
    train.Move(dt * train.engine.cur_speed, false, true);
    UpdateMatchGravity(dt);
}

void TrainDriverMoving::RolloutStep() {
    if (train.GetHeadPosition() <= roll_out_distance - Ball::RADIUS()) return;
    // On a cycled road, reaching the distance is not enough: the rollout goes on until the chain
    // has no open gap.
    if (need_roll_to_collapse_gaps && train.GetMaxGapSize() > train.cached_max_ball_connect_distance) return;
    train.engine.ChangeSpeedByTime(GetTrainSpeed(train.is_near_hole),
                                   TrainEnvironment::Dynamics().ROLLOUT_TIME_TO_BRAKE);
    LogicEvents::OnTrainReachRolloutMarker.Raise(&train);
    state = State::NORMAL_MOVE;
    TrainEnvironment::SendAchievement(TrainEnvironment::AchieveEvent::END_ROLLOUT);
}

void TrainDriverMoving::NormalStep() {
    if (is_single_train_mode && train.GetHeadPosition() > road().nearhole_distance) {
        road().create_one_train = true;
        // Clearing the mode makes this a one-time request, even if the head stays past the
        // near-hole distance.
        is_single_train_mode = false;
    }
    // The rollout ends at touching distance but resumes only for a gap wider than a ball, so small
    // gaps do not flip the state back and forth. The marker event and the achievement are sent
    // again when such a rollout ends.
    if (need_roll_to_collapse_gaps && train.GetMaxGapSize() > Ball::DIAMETER()) {
        state = State::ROLLOUT;
        const TrainDynamics& dyn = TrainEnvironment::Dynamics();
        // A resumed rollout runs at half the rollout speed, 5 units per second with the default of
        // 10.
        train.engine.ChangeSpeedByTime(dyn.ROLLOUT_SPEED * 0.5f, dyn.ROLLOUT_TIME_TO_BRAKE);
    }
}

std::string TrainDriverMoving::ToString() const {
    return state == State::ROLLOUT ? "ROLLOUT" : "NORMAL_MOVE";
}

} // namespace bd
