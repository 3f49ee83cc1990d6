#pragma once

#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The window an additional (launcher-reward) level opens on the map before it starts; its button
// starts the level.
class Gui_AddLevelInfo final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_AddLevelInfo, Gui_BaseInfoWindow)

public:
    void Init(int level);

    int levelNum = 0;

protected:
    // The header shows the data set after the window was made.
    void Start() override;
    // The header names the level by its number among the additional levels.
    void UpdateStrings() override;
};

} // namespace bd
