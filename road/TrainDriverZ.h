#pragma once

#include "road/TrainDriver.h"

#include <cstdint>
#include <string>

namespace bd {

// The classic driver: rolls a chain out fast from the road start, runs it at normal speed,
// slows it near the hole, brakes before obstacles, links it to a train near the hole and rolls
// it back after collapses.
class TrainDriverZ final : public TrainDriver {
public:
    enum class State : int32_t {
        SPAWNOUT = 0,
        NORMAL_MOVE = 1,
        ROLLBACK = 2,
        BREAKING = 3,
        STOPED = 4,
        GOOUT = 5
    };

    explicit TrainDriverZ(Train& driven);

    void Drive(float dt) override;
    void Rollback() override;
    void RollbackDistance(float distance) override;
    void GoOut() override;
    void UpdateNormalSpeed() override;
    // Until the head first passes the road's rollout marker.
    bool IsBusy() const override { return !roll_out_complete; }
    void OnTailWagonMatched(const MatchWagons& match) override;
    // The state's name, with " (near hole)" while the train is near the hole.
    std::string ToString() const override;

    static const char* StateName(State s);

    float stop_timer = 0;
    bool roll_out_complete = false;
    bool is_go_out = false;
    State state = State::SPAWNOUT;

private:
    // Completes the rollout the first time the head is past the marker; true in that frame.
    bool CheckRolloutMarker();
    void SafeMovingCheck();
    void RolloutStep();
    void NearHoleCheck();
    void StoppedStep(float dt);
    void BeginNormalRun();
    void Stop();
};

} // namespace bd
