#pragma once

namespace bd {

// The candles level's and the beetles' templates:
//   "Candles/Ring"        the candle ring
//   "Candles/Candle"      a candle: its sprite and, in a child, its flickering light
//   "Candles/CandleOff", "Candles/CandleOn"  the puff and the flare of a candle going out and lit
//   "Candles/OffRay"      the ray from a collapse to the candle it puts out
//   "Candles/Spark"       a warning spark of the growing ring
//   "Candles/Purge"       the flash at a ball the ring purges
//   "Candles/Wisp"        a wisp: glow and trigger sphere (met by fired balls only)
//   "Candles/WispDie"     a killed wisp's burst
//   "Candles/Decoration"  a turning, fading glow
//   "Beetles/Beetle"      a beetle with its "Beetle Fly" and "Beetle Attack" animations
//   "Beetles/BeetleDie"   a beetle's death burst
class CandlesTemplates final {
public:
    CandlesTemplates() = delete;

    static constexpr const char* kRing = "Candles/Ring";
    static constexpr const char* kCandle = "Candles/Candle";
    static constexpr const char* kCandleOff = "Candles/CandleOff";
    static constexpr const char* kCandleOn = "Candles/CandleOn";
    static constexpr const char* kOffRay = "Candles/OffRay";
    static constexpr const char* kSpark = "Candles/Spark";
    static constexpr const char* kPurge = "Candles/Purge";
    static constexpr const char* kWisp = "Candles/Wisp";
    static constexpr const char* kWispDie = "Candles/WispDie";
    static constexpr const char* kDecoration = "Candles/Decoration";
    static constexpr const char* kBeetle = "Beetles/Beetle";
    static constexpr const char* kBeetleDie = "Beetles/BeetleDie";
    // Sound clips of the ring's purge and of its sparks.
    static constexpr const char* kPurgeSound = "Sounds/SFX/candleRingPurge";
    static constexpr const char* kSparkSounds[] = {
        "Sounds/SFX/candleRingSpark1", "Sounds/SFX/candleRingSpark2", "Sounds/SFX/candleRingSpark3"};
    // Radius of a wisp's sphere.
    static constexpr float kWispRadius = 0.35f;

    // Registers every template; later calls do nothing. Uses the art when it is ready.
    static void Register();
};

} // namespace bd
