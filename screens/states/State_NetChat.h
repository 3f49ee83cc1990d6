#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;

// The duel chat: the texts of every "CHAT_MSG_" key.
class State_NetChat final : public GameState {
public:
    State_NetChat() : GameState("NetChat") {}

    static constexpr const char* kTemplate = "Net/Gui_NetChat";

    void OnEnter() override;
    void OnExit() override;
    // Pops once the window is gone.
    void Update() override;
    void OnReturn();
    void Show();
    // Collected on the first call.
    const std::vector<std::string>& GetChatMessages();
    // Index of the key; -1 when it is not a chat message.
    int GetChatMessageIndex(const std::string& locID);

    std::vector<std::string> messageLocIDs;
    std::vector<std::string> messages;
    Ref<GameObject> gui_go;
};

} // namespace bd
