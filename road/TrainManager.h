#pragma once

namespace bd {

class Ball;
class Train;

// Owns the level's roads and trains. Only the members called so far: the normal train speed
// the drivers follow, the record of the train that lost a ball at the hole this frame, and
// two queries with neutral answers.
class TrainManager final {
public:
    // Normal speed 1.5 × the ball manager's level speed factor; becomes `instance`.
    TrainManager();
    ~TrainManager();
    TrainManager(const TrainManager&) = delete;
    TrainManager& operator=(const TrainManager&) = delete;

    // The most recently made train manager, or null.
    static TrainManager* instance;

    // Takes the ball out of its train; nothing yet.
    void ExcludeBallFromTrain(Ball* ball);
    // No train is busy; false until trains exist.
    bool IsAllTrainsDontBusy(bool need_full_stop) const;

    // Train that lost a ball at the road end in this frame, or null.
    Train* reached_hole_train = nullptr;
    // Normal train speed now, in units per second.
    float CURRENT_TRAIN_NORMAL_SPEED = 0;
    float BASE_TRAIN_SPEED = 0;
};

} // namespace bd
