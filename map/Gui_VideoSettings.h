#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The video-mode window: the screen size chosen from the display's modes, full screen or a window, and
// Apply. Closing it pops its state.
class Gui_VideoSettings final : public Gui_WindowBase2 {
    BD_TYPE(Gui_VideoSettings, Gui_WindowBase2)

public:
    // Moves the chosen mode to the next of the display's modes, wrapping.
    void NextResolution();
    // Asks the screen for the chosen mode.
    void Apply();

    // --- Set on the template
    GuiExLabel resolutionLabel;
    GuiExButton resolutionButton, fullScreenButton, applyButton;

    // --- Run time: the choice shown.
    int width = 0, height = 0;
    bool fullScreen = false;

protected:
    void Start() override;
    void OnEscape() override;
    void OnClientRect() override;

private:
    void UpdateTexts();
};

} // namespace bd
