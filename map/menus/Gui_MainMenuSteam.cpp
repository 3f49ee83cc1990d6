/*
 * Runs the desktop main menu: Start lays out the plaque and logo and gives the gamepad its control
 * points, and OnGUI draws them and passes presses on to the game states. The button rectangles are
 * relative to the plaque, so its position is added both when drawing and when placing the gamepad
 * points. A language change goes through OnLangChanged, which restyles the texts and swaps the
 * logo. The state check in OnGUI decides whether more than the logo is drawn.
 */
#include "map/menus/Gui_MainMenuSteam.h"

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "net/RequestObject.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/FoneToWholeScreen.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// Without a game manager the answer is false, the same as for another build.
bool IsSteam() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->steam();
}

// Middle of r after moving it by offset: a rectangle at (10, 20) sized 100 x 40 with offset (200,
// 100) gives (260, 140).
Vec2 Centre(Rect r, Vec2 offset) {
    return {offset.x + r.x + r.width * 0.5f, offset.y + r.y + r.height * 0.5f};
}

} // namespace

void Gui_MainMenuSteam::Awake() {
    instance = this;
}

void Gui_MainMenuSteam::Start() {
    // Leaving here comes before the language listener is added, so langListener_ stays 0 and
    // OnDestroy has none to remove.
    if (!IsSteam()) {
        Log::Error(kWrongBuild);
        return;
    }
    AspectKeeper::AdjustCameraAspect();
    RequestObject::HideConnect = true;
    // Has to run before the plaque's position is read below: it ends in CenterWindow, which sets
    // the x that the gamepad points are built on.
    UpdateButtons();
    UpdateMainLogo(LocDB::curLangID());
    if (LocDB* loc = LocDB::Instance())
        langListener_ = loc->AddLangChangedListener([this](const std::string& id) { OnLangChanged(id); });
    // The seasonal map is never open in this edition, so no snow is made.
    const Vec2 o{plashkaIcon.rect.x, plashkaIcon.rect.y};
    const Mat4& m = AspectKeeper::guiMatrix;
    JoyManager::SetGuiPositionForCurrentMap("Play", Centre(playButton.buttonRect, o), m);
    JoyManager::SetGuiPositionForCurrentMap("Options", Centre(optionsButton.buttonRect, o), m);
    JoyManager::SetGuiPositionForCurrentMap("Credits", Centre(creditsButton.buttonRect, o), m);
    JoyManager::SetGuiPositionForCurrentMap("Exit", Centre(exitButton.buttonRect, o), m);
}

void Gui_MainMenuSteam::OnDestroy() {
    // 0 means that no listener was added. The listener captures this object, so it must be removed
    // before the object goes.
    if (langListener_ != 0)
        if (LocDB* loc = LocDB::Instance()) loc->RemoveLangChangedListener(langListener_);
    langListener_ = 0;
    // Cleared only while it still refers to this object, so a menu that has since taken the slot
    // stays registered.
    if (instance.get() == this) instance.reset();
}

void Gui_MainMenuSteam::UpdateButtons() {
    for (GuiExButton* b : {&playButton, &optionsButton, &creditsButton, &exitButton, &multiplayButton})
        b->InitUpdate();
    mainMenuLabel.InitUpdate();
    CenterWindow();
}

void Gui_MainMenuSteam::UpdateMainLogo(const std::string& langID) {
    TexturePtr logo = Resources::Load<Texture>("MainLogo" + langID);
    if (!logo) logo = Resources::Load<Texture>("MainLogoEN");
    // The texture held before is released here.
    mainLogo.texture = logo;
    // With neither texture found, the rectangle keeps its former values and the logo has no
    // texture.
    if (!logo) return;
    const float w = static_cast<float>(logo->width());
    // Only x and the size are computed; y stays as set on the scene. On a screen 1920 units wide,
    // a logo of 800 starts at (1920 - 800) / 2 = 560.
    mainLogo.rect = Rect((AspectKeeper::actualNativeSize.x - w) / 2, mainLogo.rect.y, w,
                         static_cast<float>(logo->height()));
}

void Gui_MainMenuSteam::CenterWindow() {
    plashkaIcon.rect.x = (AspectKeeper::actualNativeSize.x - plashkaIcon.rect.width) / 2;
    if (FoneToWholeScreen* fone = World::FindObjectOfType<FoneToWholeScreen>()) fone->UpdateScale();
}

void Gui_MainMenuSteam::OnLangChanged(const std::string& langID) {
    UpdateButtons();
    UpdateMainLogo(langID);
}

void Gui_MainMenuSteam::OnGUI() {
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->skin()) GUI::skin = gm->skin();
    GUI::depth = guiDepth;
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::color = Color::White();
    mainLogo.Draw();
    // The logo is already drawn at this point, so it remains visible under other screens, while
    // the plaque and its buttons are left out.
    GUI::enabled = States::main_menu.is_current();
    if (!GUI::enabled) return;
    plashkaIcon.Draw();
    const float x = plashkaIcon.rect.x, y = plashkaIcon.rect.y;
    razdelitelIcon.Draw(x, y);
    mainMenuLabel.Draw(x, y);
    playButton.Draw(x, y);
    // A click and the gamepad control lead to the same action. Returning after it limits a pass to
    // one action, since the handler may already have changed the state; the buttons further down
    // are not drawn in that pass.
    if (playButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Play"))) {
        States::main_menu.OnPlay();
        return;
    }
    optionsButton.Draw(x, y);
    if (optionsButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Options"))) {
        States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
        return;
    }
    creditsButton.Draw(x, y);
    if (creditsButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Credits"))) {
        // The wait is pushed only when the window was really created.
        if (GameObject* credits = Utils::InstantiateResource("Gui_Credits")) States::PushWaitGO(credits);
        return;
    }
    exitButton.Draw(x, y);
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit")))
        States::message_dialog.OnTryExitGame();
}

void Gui_MainMenuSteam::OnApplicationPause(bool paused) {
    if (paused) State_MainMenu::pauseTime = Time::realtimeSinceStartup;
}

void Gui_MainMenuSteam::OnApplicationFocus(bool focused) {
    if (!focused) State_MainMenu::pauseTime = Time::realtimeSinceStartup;
    // Runs on gaining and on losing focus, whereas the pause time is stamped only on losing it.
    Input::ResetInputAxes();
}

} // namespace bd
