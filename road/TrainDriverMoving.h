#pragma once

#include "road/TrainDriver.h"

#include <cstdint>
#include <string>

namespace bd {

// The moving driver: keeps a chain running along the whole road; on a cycled road it rolls
// the chain faster while gaps wider than a ball remain.
class TrainDriverMoving final : public TrainDriver {
public:
    enum class State : int32_t { ROLLOUT = 0, NORMAL_MOVE = 1 };

    TrainDriverMoving(Train& driven, bool rollToCollapseGaps, bool singleTrainMode);

    void Drive(float dt) override;
    std::string ToString() const override;

    State state = State::ROLLOUT;
    float roll_out_distance = 0;
    bool need_roll_to_collapse_gaps = false;
    bool is_single_train_mode = false;

private:
    void RolloutStep();
    void NormalStep();
};

} // namespace bd
