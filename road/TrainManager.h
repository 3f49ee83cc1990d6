#pragma once

namespace bd {

class Ball;

// Owns the level's roads and trains. Only the members called so far, with neutral answers.
class TrainManager final {
public:
    // Becomes `instance`.
    TrainManager();
    ~TrainManager();
    TrainManager(const TrainManager&) = delete;
    TrainManager& operator=(const TrainManager&) = delete;

    static TrainManager* instance;

    // Takes the ball out of its train; nothing yet.
    void ExcludeBallFromTrain(Ball* ball);
    // No train is busy; false until trains exist.
    bool IsAllTrainsDontBusy(bool need_full_stop) const;
};

} // namespace bd
