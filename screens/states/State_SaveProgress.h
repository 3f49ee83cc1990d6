#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// Lets the player choose between the progress saved on the server and the local one.
class State_SaveProgress final : public GameState {
public:
    State_SaveProgress() : GameState("SaveProgress") {}

    static constexpr const char* kTemplate = "Gui_SaveProgress";

    // Pushes the state on the root host; nothing while the state stack is not running.
    static void Show();
    // The window's answer: pops.
    void OnReturn();

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;

    Ref<GameObject> gui_go;
};

} // namespace bd
