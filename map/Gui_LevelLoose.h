#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The lose window, made from "Gui_LevelLoose" or, in the desktop build and the premium edition,
// "Gui_LevelLooseSteam". Exit goes to the map, Restart plays the level again. The cancel key, a
// click outside and the close button exit; Enter restarts.
class Gui_LevelLoose final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LevelLoose, Gui_WindowBase2)

public:
    void OnEscape() override { OnPressExit(); }
    void OnEnterPressed() override { OnReplayButton(); }
    // Costs a life when isExitAvaliable, forgets the restarts in a row and leaves for the map.
    void OnPressExit();
    // Counts the restart and plays the level again (the no-lives offer when no life is left).
    void OnReplayButton();

    // The exit costs a life: set by the result state unless the level was lost (a lost level has
    // already taken its life).
    bool isExitAvaliable = false;
    GuiExLabel label1;
    GuiExButton exitButton;
    GuiExButton replayButton;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    bool answered_ = false;
};

} // namespace bd
