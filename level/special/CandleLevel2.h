#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/special/CircleLevel.h"

#include <string>
#include <vector>

namespace bd {

class Candle;
class CircleController2;
class GameObject;
class WispAI;
class WispSpawner;

// The candles level: one candle ring and a row of lit candles. Every collapse on the ring sends a
// ray that puts out the first lit candle; wisps relight candles that are out. Won when no candle
// is lit while the ring has settled; lost when a ring ball touches an amulet.
class CandleLevel2 final : public CircleLevel {
    BD_TYPE(CandleLevel2, CircleLevel)

public:
    CandleLevel2() = default;

    // --- Settings ------------------------------------------------------------------------------

    Ref<CircleController2> candleCircle;
    // In the order in which rays put them out.
    std::vector<Ref<Candle>> candles;
    Ref<WispSpawner> spawner;
    std::string offCandleRayFX;
    float offCandleRaySpeed = 1;

    // Some candle was relit during this level.
    static inline bool is_candle_refired = false;

    // --- Run-time state ------------------------------------------------------------------------

    // Rays sent and not yet arrived.
    int rays_in_flight = 0;

    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::CANDLES; }
    void OnFirstFrame() override;
    void OnLevelLoaded() override;
    void OnLevelStartPlay() override;
    void OnLevelEndPlay() override;
    void OnUpdate() override;
    bool OnBallTryInsert(Ball* ball, Ball* collided_ball, int player_id, bool& is_matched) override;
    void UpdateCircleLeveleProgress() override;
    void ForceWin() override;
    Routine Cor_OnLevelEnd() override;

    // Sends a ray from `from_pos` to the first lit candle, with a coin; nothing when none is lit.
    void OffNextCandle(Vec3 from_pos);
    // The last candle in list order that is out and nearer than the wisp's attackRadius.
    Candle* FindNearCandle(const WispAI& wisp) const;
    // The living candles, in list order.
    std::vector<Candle*> Candles() const;

private:
    void OnRayReachCandle(Candle* candle, GameObject* ray);
    // The ring broke up with no ray on its way: won when no candle is lit, else lost.
    void OnCircleBroken();
};

} // namespace bd
