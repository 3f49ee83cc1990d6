#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bd {

class Ball;

// Pulls its ball off its chain towards a target ball, speeding up, and destroys it on arrival.
// Whoever attaches it sets the target and the state.
class MagnetedBall final : public Component {
    BD_TYPE(MagnetedBall, Component)

public:
    enum class State : int32_t { IN_TRAJECTORY = 0, IN_FLY = 1 };

    void Start() override;
    void Update() override;
    bool CanMagneted() const { return false; }

    Ref<Ball> ball;
    Ref<Ball> target_ball;
    Vec3 last_target_pos;
    float fly_pause = 0.001f;
    State state = State::IN_TRAJECTORY;

private:
    void Aim();
};

} // namespace bd
