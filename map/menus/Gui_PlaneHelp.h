#pragma once

#include "map/menus/Gui_HelpBase.h"
#include "screens/gui/GuiIcon.h"

#include <string>

namespace bd {

// The help of a special level: one picture and one text.
class Gui_PlaneHelp final : public Gui_HelpBase {
    BD_TYPE(Gui_PlaneHelp, Gui_HelpBase)

public:
    // Text key that replaces the help label's key when not empty.
    std::string phraseID;
    GuiIcon helpImage;
    std::string text;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
