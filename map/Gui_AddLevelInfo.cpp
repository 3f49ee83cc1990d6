/*
 * Builds the window's header from the level number, which Init must set before Start formats it.
 */
#include "map/Gui_AddLevelInfo.h"

#include "map/Gui_LevelInfo.h"
#include "map/SpecialLevels.h"

namespace bd {

void Gui_AddLevelInfo::Init(int level) {
    levelNum = level;
}

void Gui_AddLevelInfo::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    // Set after the base's strings, so the base cannot overwrite it.
    headerLocalizedString =
        Gui_LevelInfo::Format("ADD_LEVEL_INFO_HEADER", SpecialLevels::ConvertToLocalLevelNumber(levelNum));
}

void Gui_AddLevelInfo::Start() {
    UpdateStrings();
    Gui_BaseInfoWindow::Start();
}

} // namespace bd
