#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

// The lose window, made from "Gui_LevelLoose" or, in the desktop build and the premium edition,
// "Gui_LevelLooseSteam". Exit goes to the map, Replay plays the level again. After a lost level it
// has no close button and the cancel input exits; opened from a running level (the exit form) its
// close button, an outside click and the cancel input return to the level.
class Gui_LevelLoose final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LevelLoose, Gui_WindowBase2)

public:
    // Exit form: back to the running level.
    void OnEscape() override;
    // Takes a life in the exit form, forgets the restarts in a row and leaves for the map.
    void OnPressExit();
    // Takes a life in the exit form and restarts; without a life it waits for one (forceRestartOnReturn).
    void OnReplayButton();
    // Counts the restart and asks the result state to restart the level; false when no life is left.
    bool DoRestart();

    // Set by the result state: true unless the level was lost (a lost level has already taken its
    // life). The exit form costs a life on Exit and Replay.
    bool isExitAvaliable = false;
    std::string exitLabel1ID;
    std::string exitLabel2ID;
    std::string buttleLabel1ID;
    std::string buttleLabel2ID;
    // Header of the exit form; empty keeps the template's header for both forms.
    std::string exitHeaderID;
    GuiExLabel label1;
    GuiExLabel label2;
    // Beside the second label.
    GuiIcon icon;
    GuiExButton exitButton;
    GuiExButton replayButton;
    // Restart once the player has exactly one life again.
    bool forceRestartOnReturn = false;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void Update() override;
    void OnClientRect() override;

private:
    // The window left for the map: no second choice.
    bool left_ = false;
};

} // namespace bd
