#pragma once

#include "map/Gui_LevelResult.h"

namespace bd {

// The win window of a mini-game: the coins of each kind caught, the crystals gained and the gold
// award. Going on leads to the outro.
class Gui_MiniGameWin final : public Gui_LevelResult {
    BD_TYPE(Gui_MiniGameWin, Gui_LevelResult)

public:
    int crystals = 0;
    int sapphires = 0;
    int diamonds = 0;
    int crystalGrow = 0;
    int moneyAward = 0;

protected:
    void FillLines() override;
    void OnContinue() override;
};

} // namespace bd
