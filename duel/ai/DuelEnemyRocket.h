#pragma once

#include "engine/core/Math.h"
#include "level/Rocket.h"

namespace bd {

// A duel opponent's launcher that turns toward its target instead of sliding. No player input
// moves it; the driver plays the sliding launcher.
class DuelEnemyRocket final : public Rocket {
    BD_TYPE(DuelEnemyRocket, Rocket)

public:
    DuelEnemyRocket() = default;

    // The launcher's set-up; no player controls it.
    void Init() override;
    // Only TargetTo turns the launcher.
    void UpdateTransform() override {}
    // The network's queued type for this launcher in a duel with a real opponent, else the
    // launcher's generator.
    BALL_TYPE GenerateNextBall() override;

    using Rocket::PushBall;
    // A ball of the generated type pushed in.
    void PushBall();
    // Two balls pushed in.
    void InitBalls();
    // Takes the current ball off and returns it.
    Ball* ExtractPrimaryBall();
    Ball* primary_ball() const { return cur_ball.get(); }
    // Turns about the vertical axis to face `position` at `rotateSpeed`; nothing when it does.
    void TargetTo(Vec3 position);
    // The turn is running.
    bool IsTargeting() const;

    float firedBallSpeed = 1;
    // Degrees per second.
    float rotateSpeed = 1;
};

} // namespace bd
