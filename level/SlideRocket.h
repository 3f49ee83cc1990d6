#pragma once

#include "engine/core/Math.h"
#include "level/Rocket.h"

namespace bd {

// A launcher that slides along x inside the level's play zone, keeping `sideOffset` from each side.
class SlideRocket : public Rocket {
    BD_TYPE(SlideRocket, Rocket)

public:
    SlideRocket() = default;

    // Ball sizes, then the slide range.
    void Init() override;
    // The AI bonuses of the launcher, if any.
    void InitAfterLevelInit() override;
    // To targetCursorPos.x inside the slide range; the move or idle animation follows.
    void UpdateTransform() override;

    // The slide range from the level's play zone; the launcher goes to its middle.
    void InitSlidePoses();
    // The ball exists and its x lies in the slide range.
    bool IsBallReached(const Ball* ball) const;
    // `x` lies in the slide range widened by ADD_ROCKET_X_EXPAND on each side.
    bool IsBallInXRange(float x) const;
    // Line of sight from `ball` (moved by `offset`) toward this side's launcher: every chain ball
    // or obstacle a sphere cast meets on the way is `ball` itself.
    bool CheckBallCollision(Vec3 offset, const Ball* ball, bool is_player) const;

    float sideOffset = 1;
    float min_x = 0;
    float max_x = 0;
};

} // namespace bd
