#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The waiting screen shown over the current state while the game server is waited for.
class State_ServerConnection final : public GameState {
public:
    State_ServerConnection() : GameState("ServerConnection") {}

    static constexpr const char* kTemplate = "Gui_ServerConnection";

    // Pushes the state on the root host.
    void Show();
    // Pops it when current: the wait is over.
    void Hide();
    // The player gave up or the connection failed: pops when current and drops the social login.
    void Cancel();

    void OnEnter() override;
    void OnExit() override;

    Ref<GameObject> gui;
};

} // namespace bd
