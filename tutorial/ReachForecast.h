#pragma once

#include "engine/core/Math.h"
#include "road/BallRef.h"

#include <vector>

namespace bd {

class Ball;

// Where the chain balls will stand while the chains roll on, and whether the player's sliding
// launcher will reach them there: the lessons point only at balls that stay in reach.
class ReachForecast final {
public:
    ReachForecast() = delete;

    // One chain ball at a forecast place.
    struct Place {
        const Ball* ball = nullptr;
        Vec3 at;
    };

    // Every chain ball where it will be `seconds` from now: each train rolls on as its engine
    // drives it, slowing to the normal speed at its road's rollout marker and to the near-hole
    // speed at the near-hole marker, and no ball goes past its hole.
    static std::vector<Place> Ahead(float seconds);
    // The ball is among `places`, in the play zone and near the chains' depth.
    static bool InSight(const Ball* ball, const std::vector<Place>& places);
    // The player's sliding launcher reaches `target` standing among `places`: the ball is in sight
    // and one of its three shot lines (straight below it, or a radius to either side) starts in the
    // launcher's range and meets no other ball and no obstacle.
    static bool Reaches(const Ball* target, const std::vector<Place>& places);
    // The seconds from now, checked every `step` up to `horizon`, for which the launcher keeps
    // reaching one of `balls` with all of them in sight; 0 when it does not now.
    static float SecondsInReach(const std::vector<BallRef>& balls, float horizon, float step = 0.25f);
};

} // namespace bd
