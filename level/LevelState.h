#pragma once

#include <cstdint>

namespace bd {

// The result record of one level run: made with the level (all zero), owned by it, read by the
// level-result state and written by the play-level state and the duel.
struct LevelState {
    enum class Result : int32_t { NONE = 0, WIN = 1, LOOSE = 2, BOTH_DIED = 3 };

    // Level number being played (written by the play-level state before the loaded step).
    int32_t level_num = 0;
    // Sum of the values of the coins caught in this level.
    int32_t moneys = 0;
    // Score and stars, written by the duel at a win.
    int32_t scores = 0;
    int32_t result_stars = 0;
    // Caught coins of kind COIN, SAPPHIRE and DIAMOND.
    int32_t crystals = 0;
    int32_t sapphires = 0;
    int32_t diamonds = 0;
    Result result = Result::NONE;
};

} // namespace bd
