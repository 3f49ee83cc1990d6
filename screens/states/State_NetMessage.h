#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <atomic>
#include <string>

namespace bd {

class GameObject;

// A message of the network game: a lost connection, the opponent's pause or departure.
class State_NetMessage final : public GameState {
public:
    State_NetMessage() : GameState("NetMessage") {}

    static constexpr const char* kTemplate = "Net/Gui_NetMessage";
    static constexpr float EXIT_TIME = 120.0f;

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;
    void Update() override;

    void OnReturn();
    // Pops when current.
    void OnSimpleReturn();
    void Show();
    // The server confirmed the deletion of the game.
    void OnDel();
    void ContinueExit();

    // Localization key of the text shown.
    std::string message;
    std::string headerLocID;
    bool enemyWent = false;
    bool expiredGame = false;
    // The message was raised from the lobby.
    bool errorOnNetMainMenu = false;
    float exitTimer = 0;
    static inline std::atomic<bool> continueExit{false};
    Ref<GameObject> gui_go;
};

} // namespace bd
