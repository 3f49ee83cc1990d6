/*
 * Feeds an opponent's turning launcher with generated balls and turns it about the vertical axis
 * with a tween, whose activity is also what IsTargeting reports.
 */
#include "duel/ai/DuelEnemyRocket.h"

#include "duel/ai/EnemyBallSupply.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "road/Ball.h"

#include <cmath>

namespace bd {

void DuelEnemyRocket::Init() {
    Rocket::Init();
    player_control = false;
}

BALL_TYPE DuelEnemyRocket::GenerateNextBall() {
    return NextEnemyBall(ball_generator);
}

void DuelEnemyRocket::PushBall() {
    const BALL_TYPE t = GenerateNextBall();
    if (t == BALL_TYPE::NONE) return;
    PushBall(Ball::Create(t));
}

void DuelEnemyRocket::InitBalls() {
    PushBall();
    PushBall();
}

Ball* DuelEnemyRocket::ExtractPrimaryBall() {
    Ball* ball = cur_ball.get();
    cur_ball = BallRef();
    return ball;
}

void DuelEnemyRocket::TargetTo(Vec3 position) {
    const Vec3 d = position - transform().position();
    const float goal = 90.0f - std::atan2(d.z, d.x) * kRad2Deg;
    float diff = std::fmod(goal - transform().eulerAngles().y, 360.0f);
    // Brings the difference into the range above -180 up to 180, so the time is based on the
    // shorter turn: from 350 to 10 degrees, -340 becomes 20, which takes half a second at 40
    // degrees per second.
    if (diff <= -180) diff += 360;
    if (diff > 180) diff -= 360;
    if (std::fabs(diff) < 0.001f || rotateSpeed <= 0) return;
    Tweens::Kill(&transform());
    Tweens::RotateTo(transform(), Quat::Euler(0, goal, 0), std::fabs(diff) / rotateSpeed)
        ->SetEase(Ease::OutSine);
}

bool DuelEnemyRocket::IsTargeting() const {
    return Tweens::IsTweening(&transform());
}

} // namespace bd
