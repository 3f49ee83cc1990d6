#pragma once

#include <string>
#include <string_view>

namespace bd {

// The procedural effect templates of balls and bonuses, under "FX/":
//   "FX/FX_Collide"                      a fired ball touching something
//   "FX/Destroy_<COLOUR>"                a colour ball's destroy burst (BallInfo.destroyFX)
//   "FX/Destroy_<BONUS KIND>"            a bonus ball without colour being destroyed
//   "FX/FX_Bonus_TIME_BOMB"              the time bomb's glow with its turn number (tinted with the
//   "FX/FX_Bonus_TIME_BOMB_COLOR7_BLACK" ball's colour; the black ball has its own light glow)
//   "FX/FX_TimeBomb_Show", "FX/FX_TimeBomb_Hide"  a time bomb coming on and leaving the screen
class FxTemplates final {
public:
    FxTemplates() = delete;

    // Registers every template; later calls do nothing. Uses the art's textures when the art is ready.
    static void Register();
    // "FX/Destroy_" + the colour's name, for colours 0 … 13.
    static std::string DestroyPath(int color);
};

} // namespace bd
