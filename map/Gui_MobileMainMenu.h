#pragma once

#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

// The main menu of this build: the game's logo, the Play button and the version at the bottom. The
// keys are the main-menu state's.
class Gui_MobileMainMenu final : public Gui_WindowBase2 {
    BD_TYPE(Gui_MobileMainMenu, Gui_WindowBase2)

public:
    // How much higher the version label sits while the profile's isCowboy is set.
    static constexpr float kCowboyLift = 20;

    // The main-menu state's OnPlay().
    void OnPlay();
    // The desktop options from the main menu.
    void OnOptions();

    // The logo of the current language, drawn at logoRect; the title's text below it when none.
    TexturePtr logo;
    Rect logoRect{};
    GuiExLabel titleLabel;
    GuiExButton btnPlay;
    // The desktop options, drawn only in the desktop store build.
    GuiExButton btnOptions;
    GuiExLabel versionLabel;

protected:
    void Awake() override;
    void Start() override;
    // The state answers Return, Enter and Escape.
    void Update() override {}
    void OnClientRect() override;
};

} // namespace bd
