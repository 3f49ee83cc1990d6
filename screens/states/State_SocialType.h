#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The choice of social network, shown over the server's waiting screen once the server is connected.
class State_SocialType final : public GameState {
public:
    State_SocialType() : GameState("SocialType") {}

    static constexpr const char* kTemplate = "Gui_SocialType";

    // The waiting screen, then, once connected, the choice; a failed connection runs the login's
    // failure step. Started by the player.
    static void Show();
    // Runs on the thread that waited for the connection: only asks the main thread to go on.
    static void OnChoiceSocialType();
    // On the main thread: the choice when Russian is available, else the Facebook login at once.
    static void OnChoiceSocialTypeMainThread();

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;
    // The window's answer: pops; a cancel also cancels the waiting screen and the login.
    void OnReturn(bool is_canceled);

    Ref<GameObject> gui_go;
    // The choice was started by the player.
    static inline bool byClick = false;
};

} // namespace bd
