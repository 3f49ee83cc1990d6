/*
 * Fills a win window's lines from the level number, which Init must set before FillLines runs, and
 * hands going on to the level result state.
 */
#include "map/Gui_AddGameWin.h"

#include "foundation/LocDB.h"
#include "level/RocketParams.h"
#include "map/SpecialLevels.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

void Gui_AddGameWin::Init(int level_) {
    level = level_;
}

void Gui_AddGameWin::FillLines() {
    lines = {{"RESULT_LEVEL", std::to_string(SpecialLevels::ConvertToLocalLevelNumber(level))}};
    // A level with no rocket shows the level line alone.
    if (const RocketParams* rocket = ShopDB::GetRocketFromLevel(level))
        lines.emplace_back("RESULT_ROCKET", LocDB::Get(rocket->nameLocID));
}

void Gui_AddGameWin::OnContinue() {
    States::level_result.OnReturnFromLevelWin(true);
}

} // namespace bd
