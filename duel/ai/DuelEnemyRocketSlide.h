#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

// The duel opponent's sliding launcher, moved by its own targeting.
class DuelEnemyRocketSlide final : public Component {
    BD_TYPE(DuelEnemyRocketSlide, Component)

public:
    DuelEnemyRocketSlide() = default;

    // Prepares the launcher's balls.
    void InitBalls();
    // True while the launcher is moving toward a target.
    bool IsTargeting() const;
    // Starts moving toward `target_pos.x` + `x_offset`, like a human player when `emulatePlayer`.
    void StartTargeting(Vec3 target_pos, float x_offset, bool emulatePlayer);
};

} // namespace bd
