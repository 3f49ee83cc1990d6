#pragma once

#include "level/special/CircleController.h"

#include <string>
#include <vector>

namespace bd {

class CandleLevel2;

// The candles level's ring: it always turns, throws warning sparks as it grows towards maxRadius
// and, on reaching it, destroys balls at random back to the number it started with. While such a
// purge settles, no match is made.
class CircleController2 final : public CircleController {
    BD_TYPE(CircleController2, CircleController)

public:
    CircleController2() = default;

    // --- Settings ------------------------------------------------------------------------------

    bool disableShuffleBalls = false;
    float maxRadius = 3;
    float sparksRadiusStart = 1;
    // Seconds between sparks at sparksRadiusStart (x) and at maxRadius (y).
    Vec2 sparksSpawnFreqRange{1, 0.1f};
    float sparksSpread = 0.1f;
    float sparksTangetnAngle = 90;
    std::string sparkFX;
    std::string purgeFX;
    std::string autoDestroySound;
    std::vector<std::string> sparksSound;
    float afterMaxRadiusCollapseSpeed = 2;
    float afterMaxRadiusCollapseTime = 3;

    // --- Run-time state ------------------------------------------------------------------------

    Ref<CandleLevel2> level2;
    int initBallsCount = 0;
    bool disable_match3 = false;
    bool lastInsertionProcess = false;
    bool lastEmptyFlag = false;
    float sparksTimer = -1;
    float afterCollapseTimer = 0;

    float curRadius() const { return cur_radius; }
    bool IsBusy() const { return lastInsertionProcess || lastEmptyFlag || is_busy; }

    void Awake() override;
    // Debug layer: also the largest radius and where the sparks begin.
    void OnDrawGizmos() override;
    void SpawnBalls() override;
    // The ring's frame; it turns whether busy or not.
    void UpdateCircle(float dt);
    void Match3Balls(const std::vector<int>& run) override;
    // Reports and destroys a run; with throw_ray the level puts out its next candle.
    void Match3Balls(const std::vector<int>& run, bool throw_ray);
    // At maxRadius: destroys random balls down to initBallsCount and suspends matches.
    void UpdateMaxRadiusState();
    void UpdateBallSparks(float dt);
    // The ring the ball is attached to, when it is a candle ring.
    static CircleController2* GetParentCircle(const Ball* ball);

protected:
    bool MatchChecksSuspended() const override { return disable_match3; }
};

} // namespace bd
