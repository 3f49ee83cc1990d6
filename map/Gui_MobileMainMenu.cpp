/*
 * Draws the main menu and hands its presses to the state objects. Awake finds the logo and Start
 * completes the version text, so OnClientRect only has to draw and to read presses. OnPlay and
 * OnOptions act only while the main-menu state is current, which keeps a menu still drawn under
 * another screen from answering.
 */
#include "map/Gui_MobileMainMenu.h"

#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "map/Gui_SplashScreens.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

namespace bd {

void Gui_MobileMainMenu::Awake() {
    Gui_WindowBase2::Awake();
    // A logo that is already set is kept; otherwise the texture name is the common prefix followed
    // by the language id.
    if (!logo)
        logo = Resources::Load<Texture>(std::string(Gui_SplashScreens::kLogoTexture) + LocDB::curLangID());
}

void Gui_MobileMainMenu::Start() {
    titleLabel.InitUpdate();
    btnPlay.InitUpdate();
    btnOptions.InitUpdate();
    if (versionLabel.text.empty()) {
        // Failing to read the version leaves the label empty instead of stopping the menu from
        // opening.
        try {
            versionLabel.text = "v" + GamePrefs::instance()->BUNDLE_VER;
        } catch (const std::exception&) {
            versionLabel.text.clear();
        }
    }
    versionLabel.InitUpdate();
    Gui_WindowBase2::Start();
}

void Gui_MobileMainMenu::OnClientRect() {
    if (logo) {
        GUI::DrawTexture(logoRect, logo);
    } else {
        titleLabel.Draw();
    }
    btnPlay.Draw();
    if (btnPlay.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) OnPlay();
    // Without a game manager the options button is neither drawn nor able to be pressed.
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->steam()) {
        btnOptions.Draw();
        if (btnOptions.lastPressed) OnOptions();
    }
    const Profile* p = Profile::current.get();
    // A missing profile counts as no lift.
    versionLabel.Draw(0, p && p->isCowboy ? -kCowboyLift : 0);
}

void Gui_MobileMainMenu::OnOptions() {
    if (States::main_menu.is_current()) States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
}

void Gui_MobileMainMenu::OnPlay() {
    if (States::main_menu.is_current()) States::main_menu.OnPlay();
}

} // namespace bd
