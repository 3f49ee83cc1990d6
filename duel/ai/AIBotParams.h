#pragma once

#include "engine/random/Random.h"
#include "engine/tween/Ease.h"

namespace bd {

// A range a bot draws from: floats uniformly between min and max, integers from min to max inclusive
// after truncation.
struct AIRange {
    float min = 0;
    float max = 0;

    float Draw(RandomGen& rng) const { return rng.Range(min, max); }
    int DrawInt(RandomGen& rng) const {
        const int lo = static_cast<int>(min);
        const int hi = static_cast<int>(max);
        return hi <= lo ? lo : rng.Range(lo, hi + 1);
    }
    bool IsZero() const { return min == 0 && max == 0; }
};

// A server bot's personality: its pauses, move speeds, fake aims, swaps and idle wandering.
struct AIBotParams {
    AIRange moveSpeed{0.1f, 2};
    Ease moveEasyType = Ease::Linear;
    AIRange realTargetsRange{1, 4};
    AIRange fakeTarget{0, 2};
    float botFirstTurnPause = 4;
    float botTurnPause = 1;
    AIRange afterShotPause{1, 2};
    AIRange tartgetingPause{1, 3};
    AIRange afterFakeTargetPause{-1, 4};
    AIRange afterTargetPause{-2, 2};
    AIRange swapBallsCount{1, 4};
    AIRange swapBallsPause{1, 3};
    AIRange afterSwapPause{0.1f, 0.5f};
    AIRange idleMoveOffset{2, 5};
    AIRange idleMoveSpeed{1, 3};
    AIRange idleMovePause{1, 5};
    Ease idleMoveEase = Ease::Linear;
    AIRange ildeMaxMoveCount{1, 10};
    int idleMoveToPlayerProc = 50;
    AIRange moveSpeedSpread{0, 0};
    float speedSpreadFilter = 0.5f;
    AIRange randomStopPeriod{0, 0};
    AIRange randomStopPause{0, 0};
};

} // namespace bd
