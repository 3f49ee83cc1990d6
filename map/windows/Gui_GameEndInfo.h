#pragma once

#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// A message of one label; the close button, an outside click and the cancel input destroy it.
class Gui_GameEndInfo final : public Gui_WindowBase2 {
    BD_TYPE(Gui_GameEndInfo, Gui_WindowBase2)

public:
    void OnEscape() override;

    GuiExLabel messageLabel;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
