/*
 * Prepares the info window of a mini-game level: Init stores the number and picks the text key for
 * the kind of game, and UpdateStrings builds the header from that number. Init has to come before
 * Start for the header to show it.
 */
#include "map/Gui_MiniGameInfo.h"

#include "map/Gui_LevelInfo.h"

namespace bd {

void Gui_MiniGameInfo::Init(int level, LEVEL_TYPE type) {
    levelNum = level;
    levelType = type;
    label2Id = TypeKey(type);
}

const char* Gui_MiniGameInfo::TypeKey(LEVEL_TYPE type) {
    switch (type) {
    case LEVEL_TYPE::PLANE:
        return "MINIGAME_PLANE";
    case LEVEL_TYPE::MELODY:
        return "MINIGAME_MELODY";
    case LEVEL_TYPE::ROULETTE:
        return "MINIGAME_ROULETTE";
    case LEVEL_TYPE::CANDLES:
        return "MINIGAME_CANDLES";
    default:
        return "";
    }
}

void Gui_MiniGameInfo::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    // Set after the base call, so this header is the one that stays.
    headerLocalizedString = Gui_LevelInfo::Format("LEVEL_INFO_HEADER", levelNum);
}

void Gui_MiniGameInfo::Start() {
    UpdateStrings();
    Gui_BaseInfoWindow::Start();
}

} // namespace bd
