#pragma once

#include "engine/routine/Routine.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <functional>

namespace bd {

// The first question before the spell upgrades are reset, shown modally through the
// wait-for-window state. Its confirming button shows the reset's price, except on the desktop-store
// build, a TV box and in the premium edition, where it has none.
class Gui_ResetUpgradesConfirm final : public Gui_WindowBase2 {
    BD_TYPE(Gui_ResetUpgradesConfirm, Gui_WindowBase2)

public:
    static constexpr const char* kTemplate = "Gui_ResetUpgradesConfirm";

    // Makes the window, shows it modally and answers it; null when the template holds no window.
    // Throws when another modal window is up.
    static Gui_ResetUpgradesConfirm* Create();
    // The reset as the upgrades window asks for it, run as a routine of that window, with the money
    // panel shown meanwhile: this question, then free of charge on the desktop build and in the
    // premium edition, else the gold confirmation of COST_RESET_UPGRADES (a price of 0 or less resets
    // at once). `onReset` runs once the upgrades were reset.
    static Routine AskToReset(std::function<void()> onReset = {});

    void CloseDialog(bool isConfirm);
    void OnEscape() override { CloseDialog(false); }
    void OnEnterPressed() override { CloseDialog(true); }
    // The confirming button in use: steamYesButton or yesButton.
    bool UsesPricelessButton() const;

    static inline bool lastAnswer = false;

    GuiExLabel text;
    GuiIcon icon;
    GuiExButton steamYesButton;
    GuiExButton yesButton;
    // The reset's price, read at start.
    int goldAmmount = 0;
    // Set on the template: the window runs on a TV box.
    bool isTvOs = false;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    bool closed_ = false;
};

} // namespace bd
