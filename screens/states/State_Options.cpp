/*
 * Drops a button panel from the options button of the screen it was opened on, and holds the
 * actions that the desktop options state shares. Activate stores the rectangle and mode before the
 * push, since OnEnter and InitButtons read them. Button handlers pass their work on to
 * OptionsActions, the level or another state, and leaving the state writes settings and profile.
 * In a bot game a countdown closes the panel by itself.
 */
#include "screens/states/State_Options.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "map/menus/Gui_Options.h"
#include "net/Connector.h"
#include "profile/LifeMoney.h"
#include "screens/states/States.h"

namespace bd {

namespace OptionsActions {

void ToggleMusic() {
    if (SoundManager* sm = SoundManager::instance.get()) sm->set_is_music_mute(!sm->is_music_mute());
}

void ToggleSound() {
    if (SoundManager* sm = SoundManager::instance.get()) sm->set_is_sound_mute(!sm->is_sound_mute());
}

void NextLang() {
    LocDB* loc = LocDB::Instance();
    if (!loc || !loc->langsFilter) return;
    // A failure to switch is caught and logged here, so the button handlers still go on to refresh
    // their icons.
    try {
        loc->langsFilter->NextLang();
    } catch (const std::exception& e) {
        Log::Error(std::string("Language switch failed: ") + e.what());
    }
}

// Zero without a language filter, which hides the button, as InitButtons asks for more than one
// language.
int LangsCount() {
    const LocDB* loc = LocDB::Instance();
    return loc && loc->langsFilter ? loc->langsFilter->GetLangsCount() : 0;
}

void ShowPanelInactive() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->SetMoneyLife(true, true);
    if (LifeMoney* panel = gm->lifeMoney.get()) panel->SetActive(false, false);
}

void SaveAll() {
    if (GameManager* gm = GameManager::instance.get()) gm->SaveSettings();
    GameManager::SaveProfile();
}

void AskResetConfirm(const std::function<void()>& onYes) {
    // The dialog is shared between states, so both callbacks are set: a leftover no-callback from
    // an earlier question could otherwise run on no.
    State_MessageDialog& dialog = States::message_dialog;
    dialog.message = "IS_RESET_GAME_CONFIRM_PS4";
    dialog.checkProgressDialog = true;
    dialog.OnYesDelegat = onYes;
    dialog.OnNoDelegat = nullptr;
    dialog.Show();
}

void ResetGame() {
    if (GameManager* gm = GameManager::instance.get()) gm->ResetProfile();
    State_MainMenu::initSocialInProgress = false;
    States::main_menu.ChangeToThis();
}

void Exit(OPTIONS_MODE mode) {
    switch (mode) {
    case OPTIONS_MODE::MAINMENU:
        States::main_menu.OnQuit();
        break;
    case OPTIONS_MODE::SELECTLEVEL:
        States::main_menu.ChangeToThis();
        break;
    case OPTIONS_MODE::PLAY:
        // A multiplayer game goes to its own in-game menu; ShowResultLevel would push the lobby
        // instead.
        if (GameManager::IsMutliPlayerGame()) {
            States::root.ChangeState(&States::net_ingame_menu);
        } else {
            States::play_level.ShowResultLevel();
        }
        break;
    }
}

} // namespace OptionsActions

void State_Options::Activate(Rect fromRect_, OPTIONS_MODE mode_) {
    fromRect = fromRect_;
    mode = mode_;
    States::root.PushState(this);
}

void State_Options::OnEnter() {
    GameState::OnEnter();
    Trace("State_Options enter");
    botTimer = 0;
    GameManager* gm = GameManager::instance.get();
    GameObject* go = Utils::InstantiateResource(gm && gm->IsHD() ? kTemplate : kMobileTemplate);
    gui = Ref<Gui_Options>(go ? go->GetComponent<Gui_Options>() : nullptr);
    if (Gui_Options* window = gui.get()) {
        window->parentState = this;
    } else if (go) {
        // Without the component gui stays null, and OnExit destroys only what gui refers to.
        World::Destroy(go);
    }
    InitButtons();
    if (mode == OPTIONS_MODE::SELECTLEVEL) OptionsActions::ShowPanelInactive();
    // Gives 31 to 34 seconds, as the integer range leaves out its upper bound.
    if (GameManager::IsBotGame()) botTimer = BOT_WAIT_TIME + static_cast<float>(Random::Range(1, 5));
}

void State_Options::InitButtons() {
    Gui_Options* window = gui.get();
    if (!window) return;
    // The centre of the options button: x 10 with width 40 gives 30. lastOffset starts at the
    // button's far edge in y: y 20 with height 50 gives 70.
    const Vec2 fromPos{fromRect.x + fromRect.width * 0.5f, fromRect.y + fromRect.height * 0.5f};
    float lastOffset = fromRect.y + fromRect.height;
    const bool main = mode == OPTIONS_MODE::MAINMENU;
    window->InitButton("Music", window->musicButton, fromPos, lastOffset, true);
    window->InitButton("Sound", window->soundButton, fromPos, lastOffset, true);
    window->InitButton("Help", window->helpButton, fromPos, lastOffset, mode == OPTIONS_MODE::PLAY);
    window->InitButton("Lang", window->langButton, fromPos, lastOffset,
                       main && OptionsActions::LangsCount() > 1);
    window->InitButton("About", window->aboutButton, fromPos, lastOffset, main);
    window->InitButton("Reset", window->resetButton, fromPos, lastOffset, main);
    window->InitButton("Exit", window->exitButton, fromPos, lastOffset, true);
    window->UpdateButtonIcons();
}

void State_Options::Update() {
    GameState::Update();
    // Zero means off, so outside a bot game nothing is counted.
    if (botTimer <= 0) return;
    // The level sets Time::timeScale to 0 when it pauses; the unscaled delta keeps counting
    // regardless.
    botTimer -= Time::unscaledDeltaTime;
    if (botTimer > 0) return;
    // With 0.01 left and a step of 0.02 the timer falls to -0.01 and is set to 0, so the close
    // below runs once.
    botTimer = 0;
    OnReturn();
    Connector::instance()->dlgMessage = "NET_GAMER_EXIT";
}

void State_Options::OnReturn() {
    // Settings are saved even if another state covers this one and the pop is skipped.
    if (GameManager* gm = GameManager::instance.get()) gm->SaveSettings();
    if (is_current()) PopState();
}

void State_Options::OnExit() {
    GameState::OnExit();
    Trace("State_Options exit");
    if (Gui_Options* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
    // Saving here also covers the pops from help and about, which bypass OnReturn.
    OptionsActions::SaveAll();
}

void State_Options::OnMusicButton() {
    OptionsActions::ToggleMusic();
    if (Gui_Options* window = gui.get()) window->UpdateButtonIcons();
}

void State_Options::OnSoundButton() {
    OptionsActions::ToggleSound();
    if (Gui_Options* window = gui.get()) window->UpdateButtonIcons();
}

void State_Options::OnLangButton() {
    OptionsActions::NextLang();
    if (Gui_Options* window = gui.get()) window->UpdateButtonIcons();
}

void State_Options::OnHelpButton() {
    // The panel is left first, so that the help opens over the level and not over this panel.
    if (is_current()) PopState();
    if (BaseLevel* level = BaseLevel::instance.get()) level->TryOpenHelp(false);
}

void State_Options::OnAboutButton() {
    if (is_current()) PopState();
    if (GameObject* credits = Utils::InstantiateResource(kCreditsTemplate)) States::PushWaitGO(credits);
}

void State_Options::OnResetButton() {
    OnReset();
}

void State_Options::OnReset() {
    OptionsActions::AskResetConfirm([this] { OnResetConfirm(); });
}

void State_Options::OnResetConfirm() {
    OptionsActions::ResetGame();
}

void State_Options::OnExitButton() {
    OptionsActions::Exit(mode);
}

} // namespace bd
