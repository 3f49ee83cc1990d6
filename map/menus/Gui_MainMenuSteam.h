#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <string>

namespace bd {

// The main menu of the desktop store build: the logo of the current language centred at the top and,
// on a centred plaque, a title with Play, Options, Credits and Exit. Only the logo is drawn while
// another screen lies over the main menu.
class Gui_MainMenuSteam final : public Component {
    BD_TYPE(Gui_MainMenuSteam, Component)

public:
    static constexpr const char* kWrongBuild = "This main menu is for the desktop store build only!";

    // Initialises and styles the buttons and the title, then centres the plaque.
    void UpdateButtons();
    // "MainLogo" + langID, else "MainLogoEN", centred horizontally at its own size.
    void UpdateMainLogo(const std::string& langID);
    // Centres the plaque and rescales the scene's full-screen backdrop.
    void CenterWindow();
    void OnLangChanged(const std::string& langID);

    // --- Set on the scene
    GuiIcon plashkaIcon, razdelitelIcon;
    GuiExLabel mainMenuLabel;
    GuiExButton playButton, optionsButton, creditsButton, exitButton, multiplayButton;
    GuiIcon mainLogo;
    std::string snowPS;

    // The live menu, or empty.
    static inline Ref<Gui_MainMenuSteam> instance;

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    int langListener_ = 0;
};

} // namespace bd
