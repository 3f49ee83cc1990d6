#pragma once

#include "level/LEVEL_TYPE.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The window a mini-game level (plane, melody, roulette, candles) opens on the map before it
// starts: its number and what kind of game it is; its button starts the level.
class Gui_MiniGameInfo final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_MiniGameInfo, Gui_BaseInfoWindow)

public:
    void Init(int level, LEVEL_TYPE levelType);
    // "MINIGAME_PLANE", "MINIGAME_MELODY", "MINIGAME_ROULETTE" or "MINIGAME_CANDLES"; empty for others.
    static const char* TypeKey(LEVEL_TYPE levelType);

    int levelNum = 0;
    LEVEL_TYPE levelType = LEVEL_TYPE::NOTINIT;

protected:
    // The header shows the data set after the window was made.
    void Start() override;
    void UpdateStrings() override;
};

} // namespace bd
