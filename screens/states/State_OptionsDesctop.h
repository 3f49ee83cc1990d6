#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"
#include "screens/states/State_Options.h"

namespace bd {

class Gui_OptionsDesctop;

// The desktop options window: sound and music switches, language, video settings, the level's help,
// the credits, the reset (asked twice) and the exit of the screen it was opened on.
class State_OptionsDesctop final : public GameState {
public:
    State_OptionsDesctop() : GameState("OptionsDesctop") {}

    static constexpr const char* kTemplate = "Gui_OptionsDesctop";
    static constexpr const char* kMapTemplate = "Gui_OptionsDesctopMap";
    static constexpr const char* kPlayTemplate = "Gui_OptionsDesctopPlay";

    // Stores the mode and pushes the state.
    void Activate(OPTIONS_MODE mode_);

    void OnEnter() override;
    void OnExit() override;
    void OnResume() override;

    void OnReturn();
    void OnMusicButton();
    void OnSoundButton();
    void OnLangButton();
    void OnHelpButton();
    // Changes to the video settings; this state stays paused under them.
    void OnVideoButton();
    void OnAboutButton();
    // Asks "IS_RESET_GAME", then OnReset.
    void OnResetButton();
    void OnReset();
    void OnResetConfirm();
    void OnExitButton();

    OPTIONS_MODE mode = OPTIONS_MODE::MAINMENU;
    Ref<Gui_OptionsDesctop> gui;
};

} // namespace bd
