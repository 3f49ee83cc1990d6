#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class BaseLevel;

// Shows the win or lose window of the level just played and writes its result to the profile.
class State_LevelResult final : public GameState {
public:
    State_LevelResult() : GameState("LevelResult") {}

    // No result window opens: the state pops itself in its first frame and the level goes on to
    // its outro.
    void Update() override;

    // Commits a win: score, steps, stars, crystals and gold of the level to the profile.
    void UpdateAndCommitWinInfo();
    // The crystals the level pays into `money`: always 0.
    void CalcCashFlow(int level, int& money);

    // The level whose result is shown.
    Ref<BaseLevel> level;
    // Restarts from the lose window in a row; 0 when the player leaves that window or wins.
    int FailCounterInThisLvl = 0;
};

} // namespace bd
