/*
 * Shows a message window whose header stays a localization key while its text is resolved as soon
 * as it is set.
 */
#include "screens/gui/Gui_Message.h"

#include "engine/core/World.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"

namespace bd {

void Gui_Message::UpdateMessageStrings(const std::string& header, const std::string& message) {
    headerLocID = header;
    messageLabel.text = LocDB::Get(message);
    messageLabel.locID.clear();
    messageLabel.InitUpdate();
    UpdateStrings();
}

void Gui_Message::Start() {
    Gui_WindowBase2::Start();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_Message::OnClientRect() {
    messageLabel.Draw();
}

void Gui_Message::Return() {
    // A second close while the object is already being destroyed does nothing.
    if (!gameObject()->IsDestroying()) World::Destroy(gameObject());
}

} // namespace bd
