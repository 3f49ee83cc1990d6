#pragma once

#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The prize window, made from "Gui_AddPrize": tells of a pending prize. Its button and cancel close
// it through the prize state, and the profile is saved.
class Gui_AddPrize final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_AddPrize, Gui_BaseInfoWindow)

public:
    void OnEscape() override;

protected:
    void OnPressButton() override;
};

} // namespace bd
