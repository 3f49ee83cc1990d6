#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"
#include "screens/states/State_Options.h"

namespace bd {

class Gui_VideoSettings;

// The video settings window, reached from the desktop options.
class State_VideoSettings final : public GameState {
public:
    State_VideoSettings() : GameState("VideoSettings") {}

    static constexpr const char* kTemplate = "Gui_VideoSettings";

    // Stores the mode and pushes the state.
    void Activate(OPTIONS_MODE mode_);

    void OnEnter() override;
    void OnExit() override;
    // Pops when current (the window's close).
    void OnReturn();

    // Kept between visits.
    OPTIONS_MODE mode = OPTIONS_MODE::MAINMENU;
    Ref<Gui_VideoSettings> gui;
};

} // namespace bd
