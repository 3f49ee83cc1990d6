#pragma once

#include "map/Gui_LevelResult.h"

namespace bd {

// The win window of a classic level: the level, its score, the stars before and after, the crystals
// and the turns used. Going on leads to the map when the map is to be reloaded, else to the outro.
class Gui_LevelWin final : public Gui_LevelResult {
    BD_TYPE(Gui_LevelWin, Gui_LevelResult)

public:
    int crystalMoney = 0;
    int oldStarsCount = 0;
    int newStarsCount = 0;
    int level_num = 0;
    // Its text is the number of turns used.
    GuiExLabel turnCount;
    int scores = 0;

protected:
    void FillLines() override;
    void OnContinue() override;
};

} // namespace bd
