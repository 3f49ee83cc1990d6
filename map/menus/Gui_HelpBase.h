#pragma once

#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// Base of the help windows a level opens (F1, the options' Help): a window with the help text,
// closed by its close button or cancel, which ends the modal wait holding it. In a run without a
// window it closes itself once it has slid in.
class Gui_HelpBase : public Gui_WindowBase2 {
    BD_TYPE(Gui_HelpBase, Gui_WindowBase2)

public:
    void OnEscape() override;
    // Re-styles the help text.
    virtual void UpdateStyle();

    GuiExLabel helpLabel;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
};

} // namespace bd
