#pragma once

#include "engine/core/Component.h"

namespace bd {

class ParticleSystem;

// Keeps the particle system on its object moving while the game is paused (time scale 0): every frame
// of the pause it simulates the real time that passed, child systems included.
class PSPauseAnimator final : public Component {
    BD_TYPE(PSPauseAnimator, Component)
public:
    void Awake() override;
    void Update() override;

private:
    ParticleSystem* system_ = nullptr;
    float lastRealTime_ = 0;
};

} // namespace bd
