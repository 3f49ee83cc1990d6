#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

// The time bar of the player's turn in timed network duels.
class StepProgress final : public Component {
    BD_TYPE(StepProgress, Component)

public:
    StepProgress() = default;

    // The live indicator, or empty.
    static Ref<StepProgress> instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows or hides the counter.
    void Show();
    void Hide();
    // Starts the turn's time, or extends a running one by `addtime` seconds.
    void StartProgress(float addtime);
    // Stops the turn's countdown and its blinking.
    void StopProgress();
};

} // namespace bd
