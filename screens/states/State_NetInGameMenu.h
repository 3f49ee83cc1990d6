#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The in-game menu of a network game: continue (the pause ends for the opponent) or the main menu.
class State_NetInGameMenu final : public GameState {
public:
    State_NetInGameMenu() : GameState("NetInGameMenu") {}

    static constexpr const char* kTemplate = "Net/Gui_NetInGameMenu";

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;
    void OnReturn();
    void ToOptions();
    void ToMainMenu();

    Ref<GameObject> gui_go;
};

} // namespace bd
