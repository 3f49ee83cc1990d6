#pragma once

namespace bd {

// Numbers of the slowdown, roll-back and fire-from-hole bonuses, held by the tunables.
struct BonusParams {
    float SLOWDOWN_FACTOR = 0.5f;
    float SLOWDOWN_TIME = 3;
    float ROLLBACK_TIME = 3;
    float ROLLBACK_SPEED = 5;
    float FIREFROMHOLE_SPEED = 2;
    float FIREFROMHOLE_BALLS = 5;
};

} // namespace bd
