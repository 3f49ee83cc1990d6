#pragma once

#include "map/Gui_LevelResult.h"

namespace bd {

// The win window of an additional level: the level and the launcher it rewards. Going on leads to
// the outro.
class Gui_AddGameWin final : public Gui_LevelResult {
    BD_TYPE(Gui_AddGameWin, Gui_LevelResult)

public:
    // The level won.
    void Init(int level);

    int level = 0;

protected:
    void FillLines() override;
    void OnContinue() override;
};

} // namespace bd
