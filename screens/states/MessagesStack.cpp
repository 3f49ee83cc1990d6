/*
 * Filters server messages by the profile's level and last seen version as they arrive, then hands
 * them out oldest first. Showing one raises lastMsgVersion, which AddMessage tests for later
 * arrivals.
 */
#include "screens/states/MessagesStack.h"

#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void MessagesStack::AddMessage(int32_t msgVersion, int32_t fromLevel, int32_t toLevel,
                               const std::string& msg) {
    // Without a profile everything is queued. Levels 5 to 10 drop the message at 4 and at 11.
    if (const Profile* p = Profile::current.get()) {
        if (msgVersion != 0 && p->lastMsgVersion >= msgVersion) return;
        if (fromLevel != 0 && p->cur_level < fromLevel) return;
        if (toLevel != 0 && toLevel < p->cur_level) return;
    }
    list.push_back(ServerMsg{msgVersion, fromLevel, toLevel, msg});
}

bool MessagesStack::ShowMessage() {
    if (list.empty()) return false;
    const ServerMsg message = list.front();
    list.erase(list.begin());
    // Returns before the version is recorded, so a blank message does not count as seen.
    if (IsBlank(message.msg)) return true;
    if (Profile* p = Profile::current.get();
        p && message.msgVersion != 0 && message.msgVersion > p->lastMsgVersion)
        p->lastMsgVersion = message.msgVersion;
    States::message.Show("GAME_NAME", message.msg, "Gui_ServerMessage");
    return true;
}

} // namespace bd
