#pragma once

namespace bd {

// The procedural effect templates of the classic level:
//   "FX/FX_TrowCoinsFromRoad"        the sparkle that runs back along a road dropping coins at a win
//   "FX/FX_Bonus_FIRE_FROM_HOLE"     the fire running back from a road's hole
//   "FX/FX_ShowRoad"                 the glow running along a road at the level start
// Each keeps its emitters on child objects, so stopping and letting them go leaves the particles
// to fade out on their own.
class LevelFxTemplates final {
public:
    LevelFxTemplates() = delete;

    // Registers every template; later calls do nothing. Uses the art's textures when the art is ready.
    static void Register();
};

} // namespace bd
