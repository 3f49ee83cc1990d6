#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// Tells the player that the network game needs a social login.
class State_NetNoSocialMessage final : public GameState {
public:
    State_NetNoSocialMessage() : GameState("NetNoSocialMessage") {}

    static constexpr const char* kTemplate = "Net/Gui_NetNoSocialMessage";

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;
    void Show();
    void OnReturn();

    Ref<GameObject> gui_go;
};

} // namespace bd
