/*
 * Turns the outcome of a won level into five text rows and picks where going on leads. The numbers
 * are copied into text at start, so later changes to the fields don't show.
 */
#include "map/Gui_LevelWin.h"

#include "screens/states/States.h"

#include <string>

namespace bd {

void Gui_LevelWin::FillLines() {
    lines = {
        {"RESULT_LEVEL", std::to_string(level_num)},
        {"RESULT_SCORE", std::to_string(scores)},
        {"RESULT_STARS", std::to_string(oldStarsCount) + " > " + std::to_string(newStarsCount)},
        {"RESULT_CRYSTALS", std::to_string(crystalMoney)},
        {"RESULT_TURNS", turnCount.text},
    };
}

void Gui_LevelWin::OnContinue() {
    State_SelectLevel& map = States::select_level;
    if (map.needReloadMap) {
        map.ResetShowFlags();
        map.ChangeToThis();
        return;
    }
    States::level_result.OnReturnFromLevelWin(false);
}

} // namespace bd
