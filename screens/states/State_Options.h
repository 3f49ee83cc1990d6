#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <cstdint>

namespace bd {

class Gui_Options;

// Where the options were opened.
enum class OPTIONS_MODE : int32_t {
    MAINMENU = 0,
    SELECTLEVEL = 1,
    PLAY = 2,
};

// The options drop-down of the mobile layout: it falls from the options button of the current screen
// and offers the music and sound switches, the level's help, the language, the credits, the reset of
// the game and the exit of the screen.
class State_Options final : public GameState {
public:
    State_Options() : GameState("OptionsMenu") {}

    static constexpr const char* kTemplate = "Gui_Options";
    static constexpr const char* kMobileTemplate = "Gui_OptionsMobile";
    static constexpr const char* kCreditsTemplate = "Gui_Credits";
    // Seconds the options may stay open in a game against the network bot (plus 1 to 4).
    static constexpr float BOT_WAIT_TIME = 30;

    // Stores both and pushes the state on the root host.
    void Activate(Rect fromRect_, OPTIONS_MODE mode_);

    void OnEnter() override;
    void OnExit() override;
    // Counts the bot game's time-out down on the unscaled clock.
    void Update() override;

    // Lays the window's buttons out under fromRect, those of this mode shown.
    void InitButtons();
    // Saves the settings and pops.
    void OnReturn();
    void OnMusicButton();
    void OnSoundButton();
    void OnLangButton();
    void OnHelpButton();
    void OnAboutButton();
    void OnResetButton();
    // Asks for the reset with the progress warning.
    void OnReset();
    // Resets the profile and enters the main menu.
    void OnResetConfirm();
    // Leaves the screen the options were opened on.
    void OnExitButton();

    // The options button the panel drops from.
    Rect fromRect{};
    OPTIONS_MODE mode = OPTIONS_MODE::MAINMENU;
    Ref<Gui_Options> gui;
    // Seconds left before a bot game ends the options; 0 = off.
    float botTimer = 0;
};

// What the options screens share: the switches, the reset and the exit by mode.
namespace OptionsActions {
void ToggleMusic();
void ToggleSound();
void NextLang();
// Settings and profile written.
void SaveAll();
// Asks "IS_RESET_GAME_CONFIRM_PS4" with the progress warning, `onYes` on yes.
void AskResetConfirm(const std::function<void()>& onYes);
// The profile reset and the main menu.
void ResetGame();
// Exit by mode: quit, main menu, network in-game menu or the level's result screen.
void Exit(OPTIONS_MODE mode);
// The money and lives panel shown with both parts inactive.
void ShowPanelInactive();
// Number of languages offered by the language button.
int LangsCount();
} // namespace OptionsActions

} // namespace bd
