#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// A queue of the server's messages to the player, shown one at a time in the message box.
class MessagesStack final {
public:
    struct ServerMsg {
        int32_t msgVersion = 0;
        int32_t fromLevel = 0;
        int32_t toLevel = 0;
        std::string msg;
    };

    // Queues the message unless the profile has seen its version (not 0) or the profile's current
    // level lies below fromLevel or above toLevel (each not 0).
    void AddMessage(int32_t msgVersion, int32_t fromLevel, int32_t toLevel, const std::string& msg);
    bool IsHaveMessages() const { return !list.empty(); }
    // Takes the first message and shows it in "Gui_ServerMessage" under the header "GAME_NAME"; a
    // blank one is taken and shows nothing. False when none is queued.
    bool ShowMessage();

    std::vector<ServerMsg> list;
};

} // namespace bd
