#pragma once

namespace bd {

class Train;

// Owns the roads, crossroads and trains of a level. So far: the normal train speed the
// drivers follow and the record of the train that lost a ball at the hole this frame.
class TrainManager final {
public:
    // Normal speed 1.5 × the ball manager's level speed factor; becomes `instance`.
    TrainManager();
    ~TrainManager();
    TrainManager(const TrainManager&) = delete;
    TrainManager& operator=(const TrainManager&) = delete;

    // The most recently made train manager, or null.
    static TrainManager* instance;

    // Train that lost a ball at the road end in this frame, or null.
    Train* reached_hole_train = nullptr;
    // Normal train speed now, in units per second.
    float CURRENT_TRAIN_NORMAL_SPEED = 0;
    float BASE_TRAIN_SPEED = 0;
};

} // namespace bd
