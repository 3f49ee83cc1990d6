#pragma once

#include "duel/StepProgressBase.h"

namespace bd {

// The turn timer of the opponent's side in network duels with time pressure.
class StepProgressEnemy final : public StepProgressBase {
    BD_TYPE(StepProgressEnemy, StepProgressBase)

public:
    StepProgressEnemy() = default;

    // The counter of the running duel, set one frame after it starts; empty otherwise.
    static Ref<StepProgressEnemy> instance;

    void OnDestroy() override;

protected:
    bool IsPlayerSide() const override { return false; }
    void SetInstance(bool set) override;
};

} // namespace bd
