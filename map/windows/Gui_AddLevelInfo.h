#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The window an additional (launcher-reward) level opens on the map before it starts: the picture
// and name of the launcher it rewards; outside the premium edition a warning when replaying it costs
// a life. Its button starts the level.
class Gui_AddLevelInfo final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_AddLevelInfo, Gui_BaseInfoWindow)

public:
    // Takes the launcher whose reward level is `level`.
    void Init(int level);

    // --- Template
    Rect swordsRect{};
    TexturePtr swordsIcon;
    GuiExLabel lifeLostInfo;
    // The launcher's name.
    GuiExLabel descLabel;

    // --- Run time
    int levelNum = 0;
    TexturePtr levelIcon;
    bool showLifeLostInfo = false;

protected:
    // The header shows the data set after the window was made.
    void Start() override;
    void OnClientRect() override;
    // The header names the level by its number among the additional levels.
    void UpdateStrings() override;
};

} // namespace bd
