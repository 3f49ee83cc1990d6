#pragma once

#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// Asks whether to leave the running level. Yes and Enter show the level's result (the lose window in
// its exit form); No and the cancel input only close the window.
class Gui_ExitLevel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_ExitLevel, Gui_WindowBase2)

public:
    void OnEscape() override { OnNo(); }
    void OnEnterPressed() override { OnYes(); }
    void OnYes();
    void OnNo();

    // Not used by the drawing.
    float topSpace = 0;
    // Least width of a button.
    float minBtnWidth = 160;
    float betweenBtnSpace = 40;

protected:
    void OnClientRect() override;

private:
    bool answered_ = false;
};

} // namespace bd
