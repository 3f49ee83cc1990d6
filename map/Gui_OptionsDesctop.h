#pragma once

#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/State_Options.h"

namespace bd {

// The desktop options window: a column of buttons for the music and sound switches, the language, the
// video settings, the level's help, the credits, the reset and the exit, shown by `mode`. The buttons
// call the desktop options state; the close button and cancel return from it.
class Gui_OptionsDesctop final : public Gui_WindowBase2 {
    BD_TYPE(Gui_OptionsDesctop, Gui_WindowBase2)

public:
    // Music and sound button texts and icons by their mutes, the language name.
    void UpdateButtonIcons();
    // Whether `btn` is offered in the current mode.
    bool IsShown(const GuiExButton& btn) const;

    OPTIONS_MODE mode = OPTIONS_MODE::MAINMENU;

    // --- Set on the template
    GuiExButton musicButton, soundButton, langButton, videoButton, helpButton, aboutButton, resetButton,
        exitButton;
    // Vertical distance of one button row, and the top of the first row under the header.
    float rowStep = 70;
    float firstRowY = 44;
    TexturePtr btnMusicIcon0, btnMusicIcon1, btnSoundIcon0, btnSoundIcon1;

protected:
    void Start() override;
    void OnEscape() override;
    void OnClientRect() override;
};

} // namespace bd
