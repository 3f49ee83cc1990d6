#pragma once

namespace bd {

// The roulette level's templates:
//   "Roulette/Ring", "Roulette/CandleRing"  a ball ring (its balls come from the pool when it wakes)
//   "Roulette/Amulet"                       the amulet's gem with its "Sensor" child (trigger sphere)
//   "Roulette/Marker"                       the pulsing marker beside an amulet
//   "Roulette/AmuletDie"                    the amulet's death burst
//   "Roulette/KillRay"                      the kill ray flying from an amulet to the launcher
//   "Roulette/RocketExplosion"              the explosion of the destroyed launcher
class RouletteTemplates final {
public:
    RouletteTemplates() = delete;

    static constexpr const char* kRing = "Roulette/Ring";
    static constexpr const char* kCandleRing = "Roulette/CandleRing";
    static constexpr const char* kAmulet = "Roulette/Amulet";
    static constexpr const char* kMarker = "Roulette/Marker";
    static constexpr const char* kAmuletDie = "Roulette/AmuletDie";
    static constexpr const char* kKillRay = "Roulette/KillRay";
    static constexpr const char* kRocketExplosion = "Roulette/RocketExplosion";
    // Radius of the amulet's sphere in its own units.
    static constexpr float kAmuletRadius = 0.45f;

    // Registers every template; later calls do nothing. Uses the art when it is ready.
    static void Register();
};

} // namespace bd
