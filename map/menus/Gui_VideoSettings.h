#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <string>
#include <vector>

namespace bd {

class JoyMapScroller;

// The video settings of the desktop options: a scrolled list of the display's screen sizes, largest
// first, a full-screen check box and Apply, which is enabled only while the choice differs from what
// was applied. Closing it pops its state.
class Gui_VideoSettings final : public Gui_WindowBase2 {
    BD_TYPE(Gui_VideoSettings, Gui_WindowBase2)

public:
    // The rows for the display's modes: sorted ascending, then walked from the last, one row per size;
    // empty sizes are left out.
    static std::vector<Resolution> BuildResolutionList(std::vector<Resolution> modes);
    // The row of this size; -1 when none.
    int FindRow(int width, int height) const;
    // Sets the chosen row's size and full-screen flag; nothing without a chosen row.
    void ApplyCurrentResolution();
    // Re-centres this window and the desktop main menu.
    void CenterAfterChangeResolution();
    void OnEscape() override;
    // Chooses a row; a row cannot be un-chosen by its own box.
    void ChooseRow(int row);
    bool changed() const {
        return curFullscreen != oldFullScreen || curResolutionIndex != oldResolutionIndex;
    }

    // --- Set on the template
    Rect fullscreenCheckRect{};
    GuiExLabel fullscreenCheckLabel;
    GuiScroller scroller;
    Rect scrollStringRect{};
    TextStyle scrollStringStyle;
    Rect scrollCheckRect{};
    GuiExButton applyButton;
    Ref<JoyMapScroller> joyMap;
    Rect scrollBar{50, 50, 200, 300};
    float scrollSize = 10;

    // --- Run time
    bool curFullscreen = false, oldFullScreen = false;
    int curResolutionIndex = -1, oldResolutionIndex = -1;
    std::vector<std::string> resStrings;
    std::vector<Resolution> resolutions;
    float scrollBarPos = 0, scrollBarMax = 0, ScrollWheel = 0;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void Update() override;
    void OnClientRect() override;

private:
    Routine CenterLater();
    RoutineHandle centerLater_;
};

} // namespace bd
