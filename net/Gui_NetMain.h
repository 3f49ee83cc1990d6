#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/routine/Routine.h"
#include "net/Avatars.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

class NetAvatarWindow;
class PriceLoadIndicator;
class RatingWindow;

// The first window of the network duel: the player's avatar and rating plates, the level picture, the
// bet with its winnings and Play. Every choice goes to the multiplayer main state; a bet is confirmed
// and paid before the game is asked for.
class Gui_NetMain final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetMain, Gui_WindowBase2)

public:
    // level + inc within 0 .. countLevels; the level picture follows.
    void ChangeLevel(int inc);
    // rate + inc within the bet tables; the bet and winnings labels follow.
    void ChangeRate(int inc);
    // The plate's picture: the built-in avatar, the social photo, or built-in avatar 0.
    void InitAvatar();
    // Asks the state for the game: a random level from 1 to countLevels when level is 0.
    void Play();
    // The paid start: confirm, check the gold, pay, report, play.
    Routine DoPlay();
    // The Play button: with network lives left, plays at once without a bet and through DoPlay with one.
    void PressPlay();
    // A bet button: the bet moves by `inc`; a bet above 0 draws a random level.
    void PressRate(int inc);
    // Leaves the multiplayer part while the state is current.
    void ReturnToMainMenu();
    void OnEscape() override { ReturnToMainMenu(); }
    void OnEnterPressed() override { ReturnToMainMenu(); }

    // --- Set on the template
    std::string fone1Style;
    RectOffset fone1Offset;
    std::string avatarTemplate;
    std::string ratingTemplate;
    Avatars avatars;
    Rect avatarRect{};
    Rect ratingRect{};
    GuiExButton playBtn, ratingBtn, avatarBtn, rateDelBtn, rateAddBtn;
    GuiExLabel selectLevelLabel, stavkaLabel, rateLabel, vyigryshLabel, winningLabel;
    GuiIcon levelIcon, levelRamkaIcon, money1Icon, money2Icon;
    std::string foneStavkaStyle;
    RectOffset foneStavkaOffset;
    Ref<PriceLoadIndicator> spinner;

    // --- Run time
    Ref<NetAvatarWindow> avatar;
    Ref<RatingWindow> rating;
    GUIStyle buttonStyle;
    GUIContent avatarButton;
    GUIContent ratingButton;
    int level = 0;
    int rate = 0;
    int countLevels = 0;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void UpdateStrings() override;

private:
    bool StateCurrent() const;
};

} // namespace bd
