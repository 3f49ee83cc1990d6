#pragma once

#include "screens/states/State_Options.h"

namespace bd {

// The options screens' windows: the drop-down ("Gui_Options", "Gui_OptionsMobile"), the desktop options
// ("Gui_OptionsDesctop", "Gui_OptionsDesctopMap", "Gui_OptionsDesctopPlay"), the video settings
// ("Gui_VideoSettings") and the credits ("Gui_Credits"), with the switches' icons.
class OptionsTemplates final {
public:
    OptionsTemplates() = delete;

    // Templates and icons; a second call is harmless.
    static void Register();
    // Adds the options corner button of `mode` to the scene being built.
    static void AddCallButton(OPTIONS_MODE mode);
    // How far (world units) and how fast the level's button slides away.
    static constexpr float kPlayButtonHideX = 2.5f;
    static constexpr float kPlayButtonHideTime = 0.4f;
};

} // namespace bd
