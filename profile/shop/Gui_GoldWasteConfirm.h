#pragma once

#include "engine/routine/Routine.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <functional>

namespace bd {

// Asks whether to spend an amount of gold before any gold purchase. It is shown modally through the
// wait-for-window state; its answer stays in lastAnswer after it is gone. The close button, a click
// outside, the cancel key and the pad's cancel answer no; Return, keypad Enter, Yes and the pad's
// "Ok" answer yes.
class Gui_GoldWasteConfirm final : public Gui_WindowBase2 {
    BD_TYPE(Gui_GoldWasteConfirm, Gui_WindowBase2)

public:
    static constexpr const char* kTemplate = "Gui_GoldWasteConfirm";

    // Makes the window asking for `price`, shows it modally and answers it; lastAnswer is false from
    // here until the player answers. Throws when another modal window is up (the new one is gone).
    static Gui_GoldWasteConfirm* CreateConfirmState(int price);
    // The caller's side of every gold purchase, run as a routine of the asking component: asks for
    // `price`, waits until the window is gone and runs `onYes` after a yes. A price of 0 or less asks
    // nothing and runs nothing; a window that cannot be shown is logged and runs nothing.
    static Routine AskToSpend(int price, std::function<void()> onYes);

    // Answers and ends the dialog: the window goes, and its wait with it.
    void CloseDialog(bool isConfirm);
    void OnEscape() override { CloseDialog(false); }
    void OnEnterPressed() override { CloseDialog(true); }

    // The answer of the last confirmation.
    static inline bool lastAnswer = false;

    int goldAmmount = 0;
    // Its text holds "0" where the amount goes.
    GuiExLabel text;
    GuiIcon icon;
    GuiExButton yesButton;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    bool closed_ = false;
};

} // namespace bd
