/*
 * Drives a chain through a state machine: rollout, normal run, braking, stop, rollback and leaving
 * the road. Each frame the engine advances first, then the obstacle and marker checks may change
 * the state, the state's own step runs, and the resulting speed moves the train. Braking and
 * rollback have no step of their own; they end when the engine comes to rest. Once is_go_out is
 * set, nothing in this class clears it, and the paths back to a normal run lead to GoOut instead.
 */
#include "road/TrainDriverZ.h"

#include "level/LogicEvents.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"

namespace bd {

TrainDriverZ::TrainDriverZ(Train& driven) : TrainDriver(driven) {
    if (road().rollout_distance > 0) {
        const TrainDynamics& dyn = TrainEnvironment::Dynamics();
        // The base constructor has already set this speed, so the call only raises the target to
        // match, with zero acceleration.
        train.engine.ChangeSpeedByTime(dyn.ROLLOUT_SPEED, dyn.TIME_TO_SPEEDUP);
    }
}

void TrainDriverZ::Drive(float dt) {
    train.engine.Update(dt);
    // A train that is leaving skips this check, so it neither brakes for nor links to a train
    // ahead.
    if (!is_go_out) SafeMovingCheck();
    // A rollback while going out (a collapse at the tail after the loss) ends in going out again.
    if (is_go_out && state == State::ROLLBACK && train.engine.cur_speed == 0 &&
        train.engine.acceleration == 0)
        GoOut();
    const bool rolledOutNow = CheckRolloutMarker();
    switch (state) {
    case State::SPAWNOUT:
    case State::GOOUT:
        // In the marker frame CheckRolloutMarker has just set up the braking, so the switch to a
        // normal run waits at least until the next frame.
        if (!rolledOutNow) RolloutStep();
        break;
    case State::NORMAL_MOVE:
        NearHoleCheck();
        break;
    case State::STOPED:
        StoppedStep(dt);
        break;
    case State::ROLLBACK:
    case State::BREAKING:
        break;
    }
    const float move = dt * train.engine.cur_speed;
    if (is_go_out) {
        // Wagons leave without pushing each other, and the gap pull is skipped, so no match can
        // turn the exit into a rollback here.
        train.GoOut(move);
    } else {
        train.Move(move, true, true);
        UpdateMatchGravity(dt);
    }
}

bool TrainDriverZ::CheckRolloutMarker() {
    // Any state counts, so a train stopped or rolled back before the marker still completes
    // its rollout once it gets there.
    if (roll_out_complete || is_go_out || train.GetHeadPosition() <= road().rollout_distance) return false;
    // Set before the event is raised, so a handler that asks IsBusy already gets false.
    roll_out_complete = true;
    // Other states keep the engine target they have set themselves, such as a brake or a rollback.
    if (state == State::SPAWNOUT)
        train.engine.ChangeSpeedByTime(GetTrainSpeed(train.is_near_hole),
                                       TrainEnvironment::Dynamics().ROLLOUT_TIME_TO_BRAKE);
    LogicEvents::OnTrainReachRolloutMarker.Raise(&train);
    TrainEnvironment::SendAchievement(TrainEnvironment::AchieveEvent::END_ROLLOUT);
    return true;
}

// With the default brake distance the limit is 1.5 units. Free space of 1.2 starts a brake over
// 0.2, leaving 1 unit to the obstacle, while 0.9 stops the train at once.
void TrainDriverZ::SafeMovingCheck() {
    if (state == State::STOPED) return;
    TrainEngine& engine = train.engine;
    // This is how a finished brake or rollback becomes STOPED: the engine sets both values to 0
    // when it reaches a zero target.
    if (engine.cur_speed == 0 && engine.acceleration == 0) {
        Stop();
        return;
    }
    if (state == State::BREAKING) return;
    Train* obstacle = nullptr;
    const float free =
        engine.cur_speed > 0 ? train.GetFreeDistanceForward(&obstacle) : train.GetFreeDistanceBackward();
    if (free >= Train::BREAK_DISTANCE()) return;
    // Only the forward query can fill the obstacle, so a train moving backward never links here.
    if (obstacle && obstacle->is_near_hole) {
        road().LinkTrains(&train, obstacle);
        return;
    }
    // A rollback already has its own deceleration, which a new brake would replace.
    if (state == State::ROLLBACK) return;
    if (free - 1 > 0) {
        engine.BreakByDistance(free - 1);
        state = State::BREAKING;
        return;
    }
    Stop();
}

void TrainDriverZ::RolloutStep() {
    if (is_go_out || train.GetHeadPosition() <= road().rollout_distance) return;
    // The engine lands exactly on its target, so the comparison holds once the braking from
    // CheckRolloutMarker has reached the normal speed.
    if (roll_out_complete && train.engine.cur_speed <= GetTrainSpeed(train.is_near_hole)) BeginNormalRun();
}

// Only a chain without gaps may enter the hole registry, and a gap or a head back before the mark
// takes it out. With gaps the leave call repeats every frame, registered or not.
void TrainDriverZ::NearHoleCheck() {
    const bool gaps = train.GetMaxGapSize() > train.cached_max_ball_connect_distance;
    const float nearHole = road().nearhole_distance;
    const float head = train.GetHeadPosition();
    if (gaps || train.is_near_hole) {
        if (gaps || nearHole > head) train.OnNearHoleLeave();
    } else if (head > nearHole) {
        train.OnNearHoleEnter();
        train.engine.ChangeSpeedByTime(GetTrainSpeed(true),
                                       TrainEnvironment::Dynamics().NEAR_HOLE_TIME_TO_SLOWDOWN);
    }
}

// Stop sets the timer to 0, so a wait applies only if stop_timer is set after the stop.
void TrainDriverZ::StoppedStep(float dt) {
    if (stop_timer > 0) {
        stop_timer -= dt;
        if (stop_timer > 0) return;
    }
    // Restarting needs more than 2.5 units free with the defaults, while braking starts below 1.5.
    // The difference keeps the train from stopping and starting in turn behind a slow one.
    if (Train::BREAK_DISTANCE() < train.GetFreeDistanceForward() - 1) BeginNormalRun();
}

void TrainDriverZ::BeginNormalRun() {
    if (is_go_out) {
        GoOut();
        return;
    }
    state = State::NORMAL_MOVE;
    train.engine.ChangeSpeedByTime(GetTrainSpeed(train.is_near_hole),
                                   TrainEnvironment::Dynamics().TIME_TO_SPEEDUP);
}

void TrainDriverZ::Stop() {
    stop_timer = 0;
    train.engine.Stop();
    state = State::STOPED;
}

void TrainDriverZ::Rollback() {
    RollbackDistance(TrainEnvironment::Dynamics().AFTER_COLLAPSE_ROLLBACK_DISTANCE);
}

void TrainDriverZ::RollbackDistance(float distance) {
    TrainDriver::RollbackDistance(distance);
    // The state keeps SafeMovingCheck from braking the rollback again near an obstacle.
    state = State::ROLLBACK;
}

// The rollback also covers the length of the matched run. A run from 4 to 7 gives 3 + 2 = 5 units
// with the defaults. Both end wagons must still exist, as their positions are read here.
void TrainDriverZ::OnTailWagonMatched(const MatchWagons& match) {
    if (!match.left_node || !match.right_node) return;
    const float runLength = match.right_node->end() - match.left_node->transform.position;
    RollbackDistance(runLength + TrainEnvironment::Dynamics().AFTER_COLLAPSE_ROLLBACK_DISTANCE);
}

void TrainDriverZ::GoOut() {
    state = State::GOOUT;
    is_go_out = true;
    const TrainDynamics& dyn = TrainEnvironment::Dynamics();
    train.engine.ChangeSpeedByTime(dyn.GOOUT_SPEED, dyn.TIME_TO_SPEEDUP);
}

void TrainDriverZ::UpdateNormalSpeed() {
    // Other states keep their target; BeginNormalRun reads the current normal speed when they
    // return to it.
    if (state != State::NORMAL_MOVE) return;
    const float normal = TrainManager::instance ? TrainManager::instance->CURRENT_TRAIN_NORMAL_SPEED : 0;
    train.engine.ChangeSpeedByTime(normal, TrainEnvironment::Dynamics().TIME_TO_SPEEDUP / 3);
}

const char* TrainDriverZ::StateName(State s) {
    switch (s) {
    case State::SPAWNOUT:
        return "SPAWNOUT";
    case State::NORMAL_MOVE:
        return "NORMAL_MOVE";
    case State::ROLLBACK:
        return "ROLLBACK";
    case State::BREAKING:
        return "BREAKING";
    case State::STOPED:
        return "STOPED";
    case State::GOOUT:
        return "GOOUT";
    }
    return "";
}

std::string TrainDriverZ::ToString() const {
    std::string text = StateName(state);
    if (train.is_near_hole) text += " (near hole)";
    return text;
}

} // namespace bd
