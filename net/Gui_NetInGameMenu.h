#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The pause menu of a network duel. Its one action, Exit, leaves the duel as lost by the player (one
// network life) for the main menu; Escape, Enter and the close button go back to the duel.
class Gui_NetInGameMenu final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetInGameMenu, Gui_WindowBase2)

public:
    // Back to the duel: State_NetInGameMenu::OnReturn tells the server the pause has ended.
    void Return();
    // Deletes the game as lost by the player, forgets the opponent and goes to the main menu.
    void PressExit();
    void OnEscape() override;
    void OnEnterPressed() override;

    // --- Set on the template
    GuiExLabel exitText;
    GuiExButton exitBtn;
    // Kept for the editor; nothing reads them.
    Rect helpBtn{};
    Rect exitToMainMenuBtn{};

protected:
    void Start() override;
    void UpdateStrings() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;
};

} // namespace bd
