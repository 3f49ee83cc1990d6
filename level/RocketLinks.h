#pragma once

#include "engine/core/Math.h"

namespace bd {

class Ball;
class DuelEnemyRocketSlide;
class Rocket;
class SlideRocket;

// The launchers' calls into neighbouring services (the train manager, the duel), kept in one place;
// each answers as its service does, and plainly (false, null) when the service is missing.
class RocketLinks final {
public:
    RocketLinks() = delete;

    // The train manager's "no train is inserting or moved this frame"; false without trains.
    static bool IsAllTrainsStay();
    // The train manager's switch that turns the launchers' colour filter off.
    static bool IsRocketBallsFilterDisabled();
    // The train manager's neighbour slot of `ball` on its road; false when it cannot answer.
    static bool GetNearBallPos(bool is_forward, const Ball& ball, Vec3& position, Quat& rotation);

    // The launcher as the duel opponent's, or null.
    static DuelEnemyRocketSlide* EnemyRocketOf(const Rocket* rocket);
    // The opponent's launcher as a sliding launcher, or null.
    static SlideRocket* SlideOf(const DuelEnemyRocketSlide* enemy);
};

} // namespace bd
