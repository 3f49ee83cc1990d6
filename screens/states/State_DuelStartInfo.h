#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>

namespace bd {

class Gui_WindowBase2;

// The duel's start information and launcher choice, shown over the paused level.
class State_DuelStartInfo final : public GameState {
public:
    State_DuelStartInfo() : GameState("DuelStartInfo") {}

    // From the duel at its start: the window of `templateName`, or, when the player owns no
    // launchers, nothing (the money and lives panel is hidden).
    void Show(const std::string& templateName);
    // Makes the window with this state as its parent and changes to this state.
    void CreateRoketShopWin(const std::string& templateName);
    void ShowNetMessage();

    // Pops itself once the window is gone.
    void Update() override;
    void OnResume() override;
    void OnExit() override;

    Ref<Gui_WindowBase2> gui;

private:
    // The money panel while extended launchers can be bought; never the lives panel.
    static void ShowPanel();
    static void HidePanel();
};

} // namespace bd
