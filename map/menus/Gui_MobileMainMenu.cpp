/*
 * Runs the mobile-layout main menu: Start picks the gamepad map, loads the logo and prepares texts
 * and controls, then OnGUI redraws everything and acts on presses. Rectangles set on the scene are
 * relative to an anchor and are converted again on each pass, so the layout follows the current
 * screen size. GUI::enabled carries the state check through the drawing methods: with another
 * state current the controls are still drawn, but their actions are held back. DrawSocial and
 * DrawSocioBtn depend on the value OnGUI has set before calling them.
 */
#include "map/menus/Gui_MobileMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "foundation/LocData.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/BannersManager.h"
#include "profile/Profile.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/States.h"

#include <algorithm>
#include <iterator>

namespace bd {

namespace {

bool MenuIsCurrent() {
    return States::main_menu.is_current();
}

} // namespace

void Gui_MobileMainMenu::Awake() {
    // The premium version keeps the rectangles set on the scene; otherwise they are replaced here,
    // before Start uses them for the gamepad points.
    if (PremiumManager::IsPremiumVersion()) return;
    playBtnRect = Rect(-200, 150, 316, 306);
    netBtnRect = NetBtnRectPS4;
}

void Gui_MobileMainMenu::Start() {
    const bool noSocial = PremiumManager::ShouldDisableSocialButtons();
    // The positions set at the end of Start go to the current map, so the map is registered first.
    // Which of the two is used depends on whether the social buttons are disabled.
    if (JoyMap* map = (noSocial ? JMapNoSocial : JMapSocial).get()) JoyManager::Register(map);
    if (Gui_OptionsCallButton* corner = Gui_OptionsCallButton::instance.get()) corner->UpdateJoyPos();
    BannersManager::Init();
    AspectKeeper::AdjustCameraAspect();
    // The test is started only while no connection is known.
    if (!Internet::inetExist) Internet::TestConnection();
    UpdateLetters();
    UpdateMainLogo(LocDB::curLangID());
    if (LocDB* loc = LocDB::Instance())
        langListener_ = loc->AddLangChangedListener([this](const std::string& id) {
            UpdateMainLogo(id);
            // The texts follow the language at once, as the logo does.
            playButton.InitUpdate();
            copyrightLabel.InitUpdate();
        });
    RequestObject::HideConnect = true;
    for (GuiExLabel* label : {&userName, &copyrightLabel})
        label->InitUpdate();
    for (GuiExButton* button : {&playButton, &socialGroupButton, &likeButton, &christmasButton})
        button->InitUpdate();
    // The seasonal map is never open in this edition.
    christmasButtonEnabled = false;
    if (christmasButtonEnabled && !snowPS.empty()) {
        Utils::InstantiateResource(snowPS);
    } else if (JoyManager::instance()) {
        JoyManager::instance()->SetSkipFlag("JMap_MainMenu", "ChristmasBtn", true);
    }
    // The net button is off, so its control is marked to be skipped in both maps. Options is
    // skipped only in the map without social buttons.
    netButtonEnabled = false;
    if (JoyManager* joy = JoyManager::instance()) {
        joy->SetSkipFlag("JMap_MainMenu", "NetPlay", true);
        joy->SetSkipFlag("JMap_MainMenu_NoSocial", "NetPlay", true);
        joy->SetSkipFlag("JMap_MainMenu_NoSocial", "Options", true);
    }
    if (christmasButtonEnabled && !netButtonEnabled) christmasBtnRect.x = 0;
    const Mat4& m = AspectKeeper::guiMatrix;
    // Uses the same anchor conversion as OnGUI, so the gamepad point falls on the middle of the
    // button as drawn.
    JoyManager::SetGuiPositionForCurrentMap(
        "Play", Centre(AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, playBtnRect)), m);
    JoyManager::SetGuiPositionForCurrentMap(
        "NetPlay", Centre(AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, netBtnRect)), m);
    JoyManager::SetGuiPositionForCurrentMap(
        "ChristmasBtn", Centre(AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, christmasBtnRect)), m);
}

void Gui_MobileMainMenu::OnDestroy() {
    // 0 means no listener was added. The listener captures this object and must not outlive it.
    if (langListener_ != 0)
        if (LocDB* loc = LocDB::Instance()) loc->RemoveLangChangedListener(langListener_);
    langListener_ = 0;
}

void Gui_MobileMainMenu::UpdateLetters() {
    Profile* p = Profile::current.get();
    // Without a current profile there are no letters to change.
    if (!p) return;
    for (Letter& letter : p->letters)
        letter.newLetter = false;
    // This empties the list in the profile itself, not just a view of it.
    if (Edition::DesktopOrPremium()) p->letters.clear();
}

void Gui_MobileMainMenu::UpdateMainLogo(const std::string& langID) {
    // The previous logo is released here.
    mainLogo.reset();
    mainLogo = Resources::Load<Texture>(std::string(kLogoTexture) + langID);
    if (!mainLogo) mainLogo = Resources::Load<Texture>(kFallbackLogo);
    // The scale follows the language asked for, not the texture that was found, so it is set after
    // the fallback too.
    mainlogoscale(langID);
}

// The match is exact, including case: "EN" gives the reduced size, "en" does not.
void Gui_MobileMainMenu::mainlogoscale(const std::string& langId) {
    scaleLogo = std::find(std::begin(kScaledLogoLangs), std::end(kScaledLogoLangs), langId) !=
                std::end(kScaledLogoLangs);
}

// Both conditions must hold; the desktop build hides the buttons whatever the premium settings
// say.
bool Gui_MobileMainMenu::SocialButtonsShown() const {
    return !Edition::Desktop() && !PremiumManager::ShouldDisableSocialButtons();
}

void Gui_MobileMainMenu::OnGUI() {
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->skin()) GUI::skin = gm->skin();
    GUI::depth = guiDepth;
    GUI::matrix = AspectKeeper::guiMatrix;

    if (mainLogo) {
        const LocData* data = LocDB::locData.get();
        // The language data may shift the logo from the centre anchor; without data the shift is
        // (0, 0).
        const Vec2 pos = data ? data->mainLogoPos : Vec2{};
        const float k = scaleLogo ? kLogoScale : 1.0f;
        // The scale applies to the size only, not to the position: a 1000 x 500 texture at 0.8
        // becomes 800 x 400.
        const Rect size(pos.x, pos.y, mainLogo->width() * k, mainLogo->height() * k);
        mainLogoRect = AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, size);
        GUI::DrawTexture(mainLogoRect, mainLogo);
    }

    GUI::color = Color::White();
    GUI::enabled = MenuIsCurrent();
    // Rebuilt on each pass from playBtnRect, so the button is moved by changing playBtnRect; a
    // value written to buttonRect is overwritten here.
    playButton.buttonRect = AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, playBtnRect);
    playButton.buttonStyleName = kPlayStyle;
    playButton.Draw();
    // The gamepad is read separately from the drawn button, so GUI::enabled is tested here as
    // well; otherwise a press could start the game from beneath another screen.
    if (GUI::enabled && (playButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Play"))))
        States::main_menu.OnPlay();

    if (christmasButtonEnabled) {
        christmasButton.buttonRect = AspectKeeper::CalcActualAnchorRect(ANCHOR::CENTER, christmasBtnRect);
        christmasButton.Draw();
        if (GUI::enabled &&
            (christmasButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("ChristmasBtn"))))
            Log::Info("The seasonal map is not part of this edition");
    }

    // Read again because OnPlay, called above, may have changed the state within this same pass.
    GUI::enabled = MenuIsCurrent();
    const float screenHeight = AspectKeeper::actualNativeSize.y;
    if (SocialButtonsShown()) DrawSocial(Vec2{0, screenHeight});

    // The caption is drawn as enabled even while another screen is open.
    GUI::enabled = true;
    const Profile* p = Profile::current.get();
    // The y offset is the screen height, so the label's own y counts from the bottom edge: -40 on
    // a screen 640 high is drawn at 600. The isCowboy flag moves it 20 units to the left.
    copyrightLabel.Draw(p && p->isCowboy ? -20.0f : 0.0f, screenHeight);
}

// The offset puts the origin at the bottom left corner for the first two buttons; the remaining
// ones are anchored to the right bottom instead.
void Gui_MobileMainMenu::DrawSocial(Vec2 screenOffset) {
    socialGroupButton.Draw(screenOffset.x, screenOffset.y);
    if (GUI::enabled &&
        (socialGroupButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("SocialGroup"))))
        States::main_menu.GotoSocialGamePage();
    likeButton.Draw(screenOffset.x, screenOffset.y);
    if (GUI::enabled && (likeButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Like"))))
        State_SelectLevel::OpenLikePlatformInterface();
    // Dims the friends and more-games buttons to 70 % while the menu is covered. White is put back
    // at the end so the tint doesn't reach the caption.
    if (!GUI::enabled) GUI::color = Color{0.7f, 0.7f, 0.7f, 1};
    DrawSocioBtn();
    const Rect more = AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, moreGameBtnRect);
    const bool pressed = GUI::Button(more, GUIContent(moreGameIcon), GUI::skin->GetStyle("ButtonRight"));
    // Click and gamepad are joined before BtnSnd because this is a plain GUI button; for the
    // GuiExButton controls only the gamepad press goes through it.
    if (GUI::enabled && SoundButton::BtnSnd(pressed || JoyManager::IsPressed("MoreGames")))
        States::main_menu.GotoMoreGamesPage();
    GUI::color = Color::White();
}

void Gui_MobileMainMenu::DrawSocioBtn() {
    const bool wasEnabled = GUI::enabled;
    // Can only narrow the caller's setting: the button is also off during an update from the
    // server. The former value is restored at the end, as DrawSocial's caller goes on drawing.
    GUI::enabled = wasEnabled && !State_MainMenu::startUpdateFromServer;
    const Rect r = AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, socialRect);
    const bool pressed = GUI::Button(r, GUIContent(), GUI::skin->GetStyle("ButtonRight"));
    if (GUI::enabled && SoundButton::BtnSnd(pressed || JoyManager::IsPressed("Friends")))
        States::main_menu.SocialClick();
    const Profile* p = Profile::current.get();
    // logged implies a profile, which is why p is used without a further check in the network icon
    // block below.
    const bool logged = p && LoginManager::socialLogged;
    const Rect pic = logged ? facebookRectOn : facebookRectOff;
    if (const TexturePtr& icon = logged ? facebookIconOn : facebookIconOff)
        GUI::DrawTexture(Rect(r.x + pic.x, r.y + pic.y, pic.width, pic.height), icon);
    // Without a profile the label keeps the text it already had.
    if (p) userName.text = p->name;
    userName.Draw(r.x, r.y);
    if (logged) {
        const TexturePtr& icon = p->socialType == SOCIAL_TYPE::VK ? vkIcon : fbIcon;
        const float textWidth = userName.style.gui_style().CalcSize(GUIContent(userName.text)).x;
        // Places the network icon directly left of right-aligned text. With the label at x 10 and
        // 200 wide, text 80 wide and an icon 30 wide, x is 10 + 200 - 80 - 30 = 100, so the icon
        // ends at 130, where the text begins.
        const float x = userName.rect.x + userName.rect.width - textWidth - socialIconRect.width;
        const Color saved = GUI::color;
        // Greys the icon while offline but keeps the current alpha; the saved colour is restored
        // after drawing so that any dimming by DrawSocial continues.
        if (!Internet::inetExist) GUI::color = Color{0.5f, 0.5f, 0.5f, saved.a};
        if (icon)
            GUI::DrawTexture(
                Rect(r.x + x, r.y + socialIconRect.y, socialIconRect.width, socialIconRect.height), icon);
        GUI::color = saved;
    }
    GUI::enabled = wasEnabled;
}

void Gui_MobileMainMenu::OnApplicationPause(bool paused) {
    if (paused) State_MainMenu::pauseTime = Time::realtimeSinceStartup;
}

void Gui_MobileMainMenu::OnApplicationFocus(bool focused) {
    // The same time stamp as on pausing, so either event marks when the player left.
    if (!focused) State_MainMenu::pauseTime = Time::realtimeSinceStartup;
    Input::ResetInputAxes();
}

} // namespace bd
