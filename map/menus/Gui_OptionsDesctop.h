#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/State_Options.h"

#include <array>

namespace bd {

class JoyMap;

// The desktop options window: the buttons its template holds (a button of width 0 is absent), stacked
// without gaps at its first frame, the window shorter by one step per absent button. The buttons call
// the desktop options state; the close button and cancel pop it.
class Gui_OptionsDesctop final : public Gui_WindowBase2 {
    BD_TYPE(Gui_OptionsDesctop, Gui_WindowBase2)

public:
    // Music and sound icons by their mutes, the language's flag and name; the buttons re-styled.
    void UpdateButtonIcons();
    void Init(OPTIONS_MODE mode_) { mode = mode_; }
    // Pops the top state on the map.
    void OnPressExit();
    void OnEscape() override;
    // Stacks the present buttons from Music's rectangle and shortens the window by the absent ones.
    void ArrangeButtons();
    static bool IsPresent(const GuiExButton& btn) { return btn.buttonRect.width != 0; }
    // The buttons in stacking order, with their gamepad controls.
    std::array<std::pair<GuiExButton*, const char*>, 8> Stack();

    OPTIONS_MODE mode = OPTIONS_MODE::MAINMENU;

    // --- Set on the template
    GuiExButton musicButton, soundButton, helpButton, langButton, videoButton, aboutButton, resetButton,
        exitButton;
    TexturePtr btnMusicIcon0, btnMusicIcon1, btnSoundIcon0, btnSoundIcon1;
    Ref<JoyMap> joyMap;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    bool Press(GuiExButton& btn, const char* joyName);
};

} // namespace bd
