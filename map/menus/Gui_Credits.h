#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

// The credits: a localized text with a picture that scroll upwards on real time, so they run while the
// game is paused; the window closes itself once the whole text has left the top of its area. A change
// of language replaces the text in place.
class Gui_Credits final : public Gui_WindowBase2 {
    BD_TYPE(Gui_Credits, Gui_WindowBase2)

public:
    // The localized text with its tabs widened, and the version line.
    void LoadText();
    // Re-styles the main label.
    void UpdateTextStyles();
    void InitRects() {}
    void OnEscape() override;

    // --- Set on the template
    // Area, relative to the window, in which the credits scroll.
    Rect clientScrollArea{};
    GuiIcon mainIcon;
    GuiExLabel mainLabel;
    int tabSize = 3;
    // Reference units per second of real time.
    float scrollSpeed = 1;
    std::string locIdCreditsText;
    GuiExLabel bundleBuildLabel;

    // --- Run time
    std::string text;
    // Real time of the previous frame; 0 before the first.
    float lastTime = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    int langListener_ = 0;
};

} // namespace bd
