#pragma once

#include "map/Gui_LevelResult.h"

namespace bd {

// The statistics window of a local two-player game: each player's counters, a new game or leave.
// Opening it stops the turn timers.
class Gui_LocalMPStatistic final : public Gui_LevelResult {
    BD_TYPE(Gui_LocalMPStatistic, Gui_LevelResult)

public:
    // Leaves: pops the state. The cancel key, a click outside and the close button leave too.
    void OnEscape() override;

    GuiExButton exitButton;

protected:
    void Start() override;
    void FillLines() override;
    // Starts a new two-player game on the same level.
    void OnContinue() override;
    void OnClientRect() override;

private:
    bool left_ = false;
};

} // namespace bd
