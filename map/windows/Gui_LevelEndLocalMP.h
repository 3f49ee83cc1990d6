#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The end window of a same-device two-player game: Exit to the main menu, or Replay of the same
// network level with a new random first move. The cancel input exits. The gamepad cursor is player
// one's while it is open.
class Gui_LevelEndLocalMP final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LevelEndLocalMP, Gui_WindowBase2)

public:
    // The main menu (once).
    void OnPressExit();
    // Draws who moves first and starts the network level of the level grid again (once).
    void OnReplayButton();
    void UpdateStyles();
    // Player one moves first when a random number from 0 to 99 is above 50.
    static bool FirstStepFor(int random0to99) { return random0to99 > 50; }

    GuiExButton exitButton;
    GuiExButton replayButton;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnDestroy() override;
    void Update() override;
    void OnClientRect() override;

private:
    bool left_ = false;
};

} // namespace bd
