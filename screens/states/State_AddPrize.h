#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// A pending prize: the main menu and the map change to it while the prize list is not empty.
class State_AddPrize final : public GameState {
public:
    State_AddPrize() : GameState("AddPrize") {}

    static constexpr const char* kTemplate = "Gui_AddPrize";

    // Pops the prize window.
    void OnReturn();

    void OnEnter() override;
    void OnExit() override;

    Ref<GameObject> gui_go;
};

} // namespace bd
