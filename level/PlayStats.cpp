#include "level/PlayStats.h"

#include "engine/core/Math.h"
#include "foundation/GamePrefs.h"

#include <cmath>

namespace bd {

PlayStats* PlayStats::instance = nullptr;

void PlayStats::UpdateStats(float dt) {
    if (dt == 0) return;
    playTime += dt;
}

int PlayStats::CalcTimeBonus() const {
    const GamePrefs& prefs = *GamePrefs::instance();
    const float duration = static_cast<float>(prefs.TIME_BONUS_DURATION);
    // A duration of 0 or less means the bonus is already used up.
    const float t = duration > 0 ? math::Clamp01(playTime / duration) : 1.0f;
    const float max = static_cast<float>(prefs.TIME_BONUS_MAX);
    const float value = max + (0 - max) * t;
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode: halves to even
}

} // namespace bd
