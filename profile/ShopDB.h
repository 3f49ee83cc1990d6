#pragma once

namespace bd {

// The shop's tables and service parameters. Only the members read so far.
class ShopDB final {
public:
    ShopDB() = delete;

    // Radius of the radius-bomb bonus in world units (0 to 20).
    static inline float BONUS_BOMB_RADIUS = 1;
};

} // namespace bd
