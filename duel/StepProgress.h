#pragma once

#include "duel/StepProgressBase.h"

namespace bd {

// The turn timer of the player's side in network duels with time pressure.
class StepProgress final : public StepProgressBase {
    BD_TYPE(StepProgress, StepProgressBase)

public:
    StepProgress() = default;

    // The counter of the running duel, set one frame after it starts; empty otherwise.
    static Ref<StepProgress> instance;

    void OnDestroy() override;

protected:
    bool IsPlayerSide() const override { return true; }
    void SetInstance(bool set) override;
};

} // namespace bd
