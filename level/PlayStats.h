#pragma once

#include <vector>

namespace bd {

// The statistics of one level run. The level creates it and publishes it as `instance`.
class PlayStats final {
public:
    // Number of duel bonus kinds (the duel's BONUS enumeration).
    static constexpr int kBonusCount = 11;

    PlayStats() : bonusStats(kBonusCount, 0) {}
    PlayStats(const PlayStats&) = delete;
    PlayStats& operator=(const PlayStats&) = delete;

    // The running level's record, or null between levels.
    static PlayStats* instance;

    // The per-frame step with the engine's frame time: play time grows (nothing when dt is 0).
    void UpdateStats(float dt);
    // TIME_BONUS_MAX falling linearly to 0 over TIME_BONUS_DURATION seconds of play, rounded
    // to the nearest integer with halves to even.
    int CalcTimeBonus() const;

    float playTime = 0;
    int shotCount = 0;
    int matchShotCount = 0;
    int collapseShotCount = 0;
    int collapseBallsCount = 0;
    int bestCollapse = 0;
    int bestCombo = 0;
    int playerAddBallsCount = 0;
    int aiAddBallsCount = 0;
    std::vector<int> bonusStats;
};

} // namespace bd
