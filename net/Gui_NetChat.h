#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace bd {

// The duel's canned chat: a column of phrase buttons from the chat texts. A chosen phrase goes to the
// opponent (not to the computer) and shows beside the player's launcher; Escape and Enter close the
// window without sending.
class Gui_NetChat final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetChat, Gui_WindowBase2)

public:
    static constexpr int kButtons = 6;

    // Destroys the window; the chat state pops itself once it is gone.
    void Return();
    // Phrase `index`: sent unless the opponent is the computer, shown by the duel panel, then Return.
    void SelectMessage(int index);
    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

    // --- Set on the template
    // The first phrase button and its label, relative to the button; each next button yAddBtn lower.
    Rect buttonRect{};
    Rect labelRect{};
    float yAddBtn = 0;
    GuiExButton msg0Btn, msg1Btn, msg2Btn, msg3Btn, msg4Btn, msg5Btn;

    // --- Run time
    std::vector<std::string> messages;
    // Hands phrase `index` to the server; the connector's chat request by default.
    std::function<void(int index)> sendChatMessage;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    std::array<GuiExButton*, kButtons> Buttons();
    // Buttons only for the phrases there are.
    int Shown() const;
};

} // namespace bd
