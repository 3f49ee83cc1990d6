#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The spell upgrades screen, made from "Gui_GetUpgrades": the crystals held, the crystal shop and the
// reset of the upgrades. Cancel returns through the upgrades state.
class Gui_GetUpgrades final : public Gui_WindowBase2 {
    BD_TYPE(Gui_GetUpgrades, Gui_WindowBase2)

public:
    // The profile's upgrades changed: the crystals shown are read again (and saved with `save`).
    void CommitChanges(bool save);
    void OnEscape() override;

    GuiExLabel crystalsLabel;
    GuiExButton crystalsButton;
    GuiExButton resetButton;
    // Times CommitChanges ran.
    int commits = 0;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
