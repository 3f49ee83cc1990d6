#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The inbox of gift letters: the request window when a help request is among them.
class State_Letters final : public GameState {
public:
    State_Letters() : GameState("Letters") {}

    static constexpr const char* kTemplate = "Gui_Letter";

    // Clears the marks of the letters up to the first help request and makes the window.
    void OnEnter() override;
    void OnExit() override;
    void OnReturn();

    Ref<GameObject> gui_go;
};

} // namespace bd
