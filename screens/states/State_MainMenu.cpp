/*
 * Drives the main menu: entering it ends any network game mode and saves the profile, and Update
 * then polls flags that callbacks and other states leave behind. One-time work is held back by
 * latches such as firstStart, initSocialInProgress and startUpdateFromServer. A duel can start
 * from a button or from startMultiplayer, and both go through OnDuel. Play leads to the intro or
 * the map.
 */
#include "screens/states/State_MainMenu.h"

#include "editor/GameEditor.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LevelNumbering.h"
#include "foundation/LoadingProgress.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/BannersManager.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "screens/states/HostState.h"
#include "screens/states/States.h"

#include <algorithm>

#include <utility>

namespace bd {

namespace {

bool IsLoggedIn() {
    return FBAlgoritm::IsSocailLoggedOk();
}

void NoInternetMessage() {
    Internet::TestConnection();
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
}

} // namespace

void State_MainMenu::ChangeToThis() {
    States::async_loader.LoadScene(-1, STATE_SCENE, this);
}

void State_MainMenu::OnEnter() {
    GameState::OnEnter();
    GameManager* gm = GameManager::instance.get();
    States::play_level.lastPlayedLevel = 0;
    GameEditor::ValidateGameParamsXMLVersion();
    GameManager::SaveProfile();
    GameManager::netGame = false;
    if (gm) gm->SetMoneyLife(false, false);
    if (SoundDB::instance && !SoundDB::instance->menuMusic.empty())
        if (AudioClipPtr music = Resources::Load<AudioClip>(SoundDB::instance->menuMusic))
            SoundManager::PlayMusic(music);

    // The first entry sets up the social network and the analytics. Later entries come back from
    // play, so they may show a banner and clear what a bot game left in the connector.
    if (firstStart) {
        FBHelper::instance()->Init(false);
        AnalyticManager::Init();
        AnalyticManager::AppStartAnalitic();
    } else {
        // State_LevelResult raises canShowBanner on a win. It is lowered only when a banner is
        // really shown, so a win that finds none ready keeps its claim for the next visit.
        if (BannersManager::canShowBanner && BannersManager::CanShow()) {
            BannersManager::canShowBanner = false;
            BannersManager::ShowBanner();
        }
        Connector::instance()->botGame = false;
        Connector::instance()->enemyRocket.reset();
    }

    // A finished network game is deleted first: EndGame asks the connector, OnDelGame raises
    // startMultiplayer, and Update opens the duel screen. A game id that is still set skips the
    // deletion and goes straight to that last step.
    if (endOfMultiplayerGame) {
        endOfMultiplayerGame = false;
        RequestObject::WaitConnection([this] { EndGame(); }, {});
    } else if (Connector::instance()->gameId > 0) {
        startMultiplayer = true;
    }

    if (firstStart) JoyManager::PingConnectIcon();
    // Lowered only after the last test of it in this method.
    firstStart = false;

    if (ProfileManager::isFirstRun) {
        ProfileManager::isFirstRun = false;
        AnalyticManager::Analytics("AppFirstStart", "");
    }
    // Lost or unkept progress is told on the first screen, once.
    if (!ProfileManager::startNotice.empty())
        States::message.Show("GAME_NAME", std::exchange(ProfileManager::startNotice, std::string()));
}

void State_MainMenu::Update() {
    if (LoadingProgress::is_exist) return;
    // Must come before the input below, since OnPlay and OnDuel do nothing without a profile.
    if (!Profile::current) {
        ProfileManager::InitProfile();
        GameManager::SaveProfile();
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) OnPlay();
    // OnPlay above may already have changed the state in this same frame, hence the is_current()
    // tests from here on.
    if (is_current() && InputManager::IsUserCancel()) States::message_dialog.OnTryExitGame();
    if (is_current() && !GameManager::PrzTp.empty()) {
        States::AddPrize.ChangeToThis();
        return;
    }
    if (startMultiplayer) {
        // Lowered before the call so that one request opens the duel screen once, not on every
        // frame.
        startMultiplayer = false;
        OnDuel();
    }
    if (is_current() && serverMessages.IsHaveMessages()) serverMessages.ShowMessage();
    UpdateStates();
}

void State_MainMenu::UpdateStates() {
    GameManager* gm = GameManager::instance.get();
    Profile* p = Profile::current.get();
    // Automatic login is tried once: the latch goes up before the login starts, and SocialClick
    // raises it too, so a click by the player also keeps this from running.
    if (!initSocialInProgress && Internet::inetExist && PremiumManager::ShouldDisableSocialButtons() &&
        !Edition::Desktop() && !IsLoggedIn() && p && p->socialAutologin) {
        initSocialInProgress = true;
        LoginManager::from = "main";
        LoginManager::OnChoiceSocialType(p->socialType);
    }
    Connector* connector = Connector::instance();
    if (!connector->dlgMessage.empty()) {
        States::message.Show("NET_PROBLEMS", connector->dlgMessage);
        // Cleared after it is shown; this method runs every frame and would otherwise open the
        // same message again.
        connector->dlgMessage.clear();
        if (p && p->userId == 0 && !FBHelper::instance()->fbId.empty()) FBHelper::instance()->Logout();
    }
    const GamePrefs* prefs = GamePrefs::instance();
    const bool disabled = prefs && prefs->DISABLE_AUTOUPDATE;
    // GetParameters raises startUpdateFromServer first thing, which stops this from calling it on
    // each frame.
    if (!disabled && !startUpdateFromServer && Internet::inetExist && !(gm && gm->steam()) &&
        !PremiumManager::IsPremiumVersion())
        GetParameters();
}

void State_MainMenu::OnPlay() {
    const Profile* p = Profile::current.get();
    if (!p) return;
    int levels = p->cur_level;
    // The map can't be pointed past the last level: with 100 levels and a current level of 120,
    // relevantLevel becomes 100. If the numbering is empty, the current level is used as it is.
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->levelNumbering.allLevelsCount() > 0)
        levels = gm->levelNumbering.allLevelsCount();
    States::select_level.relevantLevel = std::min(p->cur_level, levels);
    States::select_level.SetSceneMap("");
    // State_Intro::OnEnter sets intro_showed, so the intro comes by itself only once; holding left
    // Ctrl plays it again.
    if (Input::GetKey(KeyCode::LeftControl) || !p->intro_showed)
        States::intro.ChangeToThis();
    else
        States::select_level.ChangeToThis();
}

void State_MainMenu::OnDuel() {
    if (!Profile::current) return;
    if (!Internet::inetExist) {
        NoInternetMessage();
        return;
    }
    const GameManager* gm = GameManager::instance.get();
    // The Steam build needs no social login for a duel; other builds without one get the
    // explaining message.
    if ((gm && gm->steam()) || IsLoggedIn())
        States::root.PushState(&States::net_main);
    else
        ShowNetNoSocialMessage();
}

void State_MainMenu::ShowNetNoSocialMessage() {
    States::root.PushState(&States::net_nosocial_message);
}

void State_MainMenu::OnQuit() {
    GameManager::SaveProfile();
    Application::Quit();
}

// The latch is raised first to hold off the automatic login, and lowered again here only when
// there is no internet. A logged-in player is asked to confirm a logout, with a text chosen by
// network; without a profile that is the Facebook one.
void State_MainMenu::SocialClick() {
    initSocialInProgress = true;
    const Profile* p = Profile::current.get();
    if (IsLoggedIn()) {
        State_MessageDialog& dialog = States::message_dialog;
        const SOCIAL_TYPE type = p ? p->socialType : SOCIAL_TYPE::FB;
        dialog.message = type == SOCIAL_TYPE::FB   ? "IS_FB_LOGOUT"
                         : type == SOCIAL_TYPE::VK ? "IS_VK_LOGOUT"
                                                   : "IS_LOGOUT";
        dialog.OnYesDelegat = [] { LoginManager::LogoutMainMenu(); };
        dialog.ChangeToThis();
        return;
    }
    if (Internet::inetExist) {
        if (p && p->socialType == SOCIAL_TYPE::FB && !FBHelper::loggingInFB) ShowSocialTypeDialog();
        return;
    }
    NoInternetMessage();
    initSocialInProgress = false;
}

void State_MainMenu::ShowSocialTypeDialog() {
    LoginManager::from = "main";
    State_SocialType::Show();
}

void State_MainMenu::GotoSocialGamePage() {
    const GamePrefs* prefs = GamePrefs::instance();
    if (!prefs) return;
    bool vk;
    if (IsLoggedIn()) {
        const Profile* p = Profile::current.get();
        vk = p && p->socialType == SOCIAL_TYPE::VK;
    } else {
        // With nobody logged in there is no network to go by, so the system language decides:
        // Russian opens the VK page, any other the Facebook page.
        vk = Platform::SystemLanguage() == "Russian";
    }
    Application::OpenURL(vk ? prefs->URL_VK_LIKE : prefs->URL_FB_LIKE);
}

void State_MainMenu::GotoMoreGamesPage() {
    if (const GamePrefs* prefs = GamePrefs::instance()) Application::OpenURL(prefs->URL_MORE_GAMES_GPLAY);
    AnalyticManager::Analytics("more_games", "");
}

void State_MainMenu::GetParameters() {
    startUpdateFromServer = true;
    checkLevelParams = true;
    GameManager* gm = GameManager::instance.get();
    // The id is made once, while it is still empty, and a save is forced so that it stays the same
    // on later starts. This happens before the Steam and Apple TV exit, so those builds get an id
    // too.
    if (Profile* p = Profile::current.get(); p && p->splitId.empty()) {
        p->splitId = Utils::GenRandomId(11);
        if (gm) gm->forceSaveProfile = true;
    }
    if (gm && (gm->steam() || gm->appleTV())) return;
    if (Connector::instance()->isConnected()) Connector::instance()->GetParameters();
}

void State_MainMenu::EndGame() {
    Connector::instance()->DelGame(false, false, [this] { OnDelGame(); });
}

void State_MainMenu::OnDelGame() {
    startMultiplayer = true;
}

void State_MainMenu::ChangeLegend() {
    // The found object is cached in GUI_legends, so the scene is searched only while that ref is
    // empty.
    Gui_Legends* legends = GUI_legends.get();
    if (!legends) legends = World::FindObjectOfType<Gui_Legends>();
    if (!legends) return;
    GUI_legends = legends;
    // Starts from a fresh value so that no button switched on by an earlier call stays on.
    CSC = ChangeStateClass{};
    CSC.Xbutton = true;
    CSC.Optionsbutton = true;
    legends->ChangeState(CSC);
}

} // namespace bd
