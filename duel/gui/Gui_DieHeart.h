#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The resurrection offer of the duel, made from "Gui_DieHeart": a countdown, and a resurrection
// bought after the gold confirmation. When the countdown runs out the offer ends with no.
class Gui_DieHeart final : public Gui_WindowBase2 {
    BD_TYPE(Gui_DieHeart, Gui_WindowBase2)

public:
    // Places the heart at the player's avatar.
    void SetToAvatarPosition();
    // Hidden and silent while disabled; the countdown waits.
    void SetDisabled(bool disabled);
    // Starts the countdown again.
    void Reset();
    // Asks for the rescue price and tries to resurrect.
    void OnBuy();

    // Seconds of the countdown (real time).
    float countdownTime = 10;
    float timeLeft = 10;
    bool disabled = false;
    GuiExLabel timerLabel;
    GuiExButton buyButton;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnClientRect() override;

private:
    bool ended_ = false;
};

} // namespace bd
