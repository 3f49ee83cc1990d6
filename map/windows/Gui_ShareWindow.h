#pragma once

#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

#include <string>

namespace bd {

// The text the player may share about a level, shown over the map; its button closes it.
class Gui_ShareWindow final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_ShareWindow, Gui_BaseInfoWindow)

public:
    std::string textToShare;
    int levelNum = 0;
    GuiExLabel textLabel;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
