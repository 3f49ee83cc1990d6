#pragma once

#include "road/Railroad.h"

#include <memory>
#include <string>

namespace bd {

class Train;
struct MatchWagons;

// Drives one train: updates its engine, picks the target speed from its state and moves it.
// Chosen by the road's mode when the train is built; owned by the train.
class TrainDriver {
public:
    // Starts the engine at the rollout speed.
    explicit TrainDriver(Train& driven);
    virtual ~TrainDriver();
    TrainDriver(const TrainDriver&) = delete;
    TrainDriver& operator=(const TrainDriver&) = delete;

    // The driver for a road mode; an unknown mode logs an error and drives classically.
    static std::unique_ptr<TrainDriver> Create(Train& train, Railroad::ROADMODE mode);
    // The train manager's normal speed, slowed near the hole.
    static float GetTrainSpeed(bool is_nearhole);

    // Once per frame from the train's frame step, `dt` the chain's step of the frame.
    virtual void Drive(float dt) = 0;
    // A matching gap closed.
    virtual void Rollback() {}
    // Leaves the hole registry and rolls back, braking to a stop within `distance`.
    virtual void RollbackDistance(float distance);
    // The level is lost: leave the road.
    virtual void GoOut() {}
    // The normal speed changed or the train left the hole registry.
    virtual void UpdateNormalSpeed() {}
    // Whether the train manager must wait for this train.
    virtual bool IsBusy() const { return false; }
    // A collapsed run began at the train's first wagon.
    virtual void OnTailWagonMatched(const MatchWagons& /*match*/) {}
    // Draws front parts behind gaps with matching ends back toward the rear.
    void UpdateMatchGravity(float dt);
    virtual std::string ToString() const = 0;

    Train& train;

protected:
    Railroad& road() const;
};

} // namespace bd
