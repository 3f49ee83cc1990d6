#pragma once

#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

// The message box's window: a header and one text. Escape, Enter and the close button close it.
class Gui_Message final : public Gui_WindowBase2 {
    BD_TYPE(Gui_Message, Gui_WindowBase2)

public:
    // The header takes the key `header`; the label the localized text of `message`, kept as it is.
    void UpdateMessageStrings(const std::string& header, const std::string& message);
    // Destroys the window's object.
    void Return();

    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

    GuiExLabel messageLabel;

protected:
    void Start() override;
    void OnClientRect() override;
};

} // namespace bd
