/*
 * Lists a mini-game's gains as five rows, read from the fields once at start; going on passes true
 * to OnReturnFromLevelWin, where the classic win window passes false.
 */
#include "map/Gui_MiniGameWin.h"

#include "screens/states/States.h"

#include <string>

namespace bd {

void Gui_MiniGameWin::FillLines() {
    lines = {
        {"RESULT_COINS", std::to_string(crystals)},    {"RESULT_SAPPHIRES", std::to_string(sapphires)},
        {"RESULT_DIAMONDS", std::to_string(diamonds)}, {"RESULT_CRYSTALS", std::to_string(crystalGrow)},
        {"RESULT_GOLD", std::to_string(moneyAward)},
    };
}

void Gui_MiniGameWin::OnContinue() {
    States::level_result.OnReturnFromLevelWin(true);
}

} // namespace bd
