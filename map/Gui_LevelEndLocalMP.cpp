/*
 * Shows who won a local two-player game on one row and offers a replay or the way out. FillLines
 * reads the finished level from the level_end_local_mp state, and the base class draws the row. A
 * replay passes through Continue to OnContinue, an exit through OnEscape, and both share left_, so
 * whichever comes first shuts out the other.
 */
#include "map/Gui_LevelEndLocalMP.h"

#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "level/BaseLevel.h"
#include "map/SpecialLevels.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// The network level number of the game just played.
int PlayedNetLevel(const BaseLevel* level) {
    // With no level object the number last loaded is used. If the offset were 1000, 1003 would
    // give 3, while 5 would stay 5.
    const int n = level ? level->level_state.level_num : States::play_level.loadLevelNum;
    return n >= SpecialLevels::netLevelsOffset ? n - SpecialLevels::netLevelsOffset : n;
}

} // namespace

void Gui_LevelEndLocalMP::Start() {
    exitButton.InitUpdate();
    Gui_LevelResult::Start();
}

void Gui_LevelEndLocalMP::FillLines() {
    const BaseLevel* played = States::level_end_local_mp.level.get();
    // WIN is counted from the first player's side.
    const bool first = played && played->level_state.result == LevelState::Result::WIN;
    const bool both = played && played->level_state.result == LevelState::Result::BOTH_DIED;
    lines = {{both ? "RESULT_MP_DRAW" : first ? "RESULT_MP_WINNER_1" : "RESULT_MP_WINNER_2", ""}};
}

void Gui_LevelEndLocalMP::OnContinue() {
    if (left_) return;
    left_ = true;
    States::play_level.StartNetLevel(PlayedNetLevel(States::level_end_local_mp.level.get()));
}

void Gui_LevelEndLocalMP::OnEscape() {
    if (left_) return;
    left_ = true;
    if (States::level_end_local_mp.is_current()) States::root.PopState();
}

void Gui_LevelEndLocalMP::OnClientRect() {
    if (DrawLinesAndButton(continueButton, "Replay")) {
        Continue();
        // Returning here keeps the exit from being handled in the same pass.
        return;
    }
    exitButton.Draw();
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit"))) OnEscape();
}

} // namespace bd
