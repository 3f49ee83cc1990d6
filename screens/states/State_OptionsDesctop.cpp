/*
 * Shows the options window for the screen given by the mode and forwards its buttons, mostly to
 * the actions shared with the drop-down options. Activate stores the mode before the push, because
 * OnEnter picks the template by it and OnExitButton later acts on it. Video settings, credits and
 * the reset questions open from here, and the window is centred anew on return from a covering
 * state.
 */
#include "screens/states/State_OptionsDesctop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/menus/Gui_VideoSettings.h"
#include "screens/states/States.h"

namespace bd {

void State_OptionsDesctop::Activate(OPTIONS_MODE mode_) {
    mode = mode_;
    States::root.PushState(this);
}

void State_OptionsDesctop::OnEnter() {
    GameState::OnEnter();
    // A mode other than play or map, which leaves the main menu, gets the plain template.
    const char* name = mode == OPTIONS_MODE::PLAY          ? kPlayTemplate
                       : mode == OPTIONS_MODE::SELECTLEVEL ? kMapTemplate
                                                           : kTemplate;
    GameObject* go = Utils::InstantiateResource(name);
    gui = Ref<Gui_OptionsDesctop>(go ? go->GetComponent<Gui_OptionsDesctop>() : nullptr);
    if (Gui_OptionsDesctop* window = gui.get()) {
        window->mode = mode;
        window->parentState = this;
    } else if (go) {
        World::Destroy(go);
    }
    if (mode == OPTIONS_MODE::SELECTLEVEL) OptionsActions::ShowPanelInactive();
}

void State_OptionsDesctop::OnResume() {
    GameState::OnResume();
    Trace("State_OptionsDesctop resume");
    if (Gui_OptionsDesctop* window = gui.get()) window->CenterWindowRect();
}

void State_OptionsDesctop::OnExit() {
    GameState::OnExit();
    Trace("State_OptionsDesctop exit");
    if (Gui_OptionsDesctop* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
    // The profile is written here as well; OnReturn saves the settings alone.
    OptionsActions::SaveAll();
}

void State_OptionsDesctop::OnReturn() {
    if (GameManager* gm = GameManager::instance.get()) gm->SaveSettings();
    if (is_current()) PopState();
}

void State_OptionsDesctop::OnMusicButton() {
    OptionsActions::ToggleMusic();
    if (Gui_OptionsDesctop* window = gui.get()) window->UpdateButtonIcons();
}

void State_OptionsDesctop::OnSoundButton() {
    OptionsActions::ToggleSound();
    if (Gui_OptionsDesctop* window = gui.get()) window->UpdateButtonIcons();
}

void State_OptionsDesctop::OnLangButton() {
    OptionsActions::NextLang();
    if (Gui_OptionsDesctop* window = gui.get()) window->UpdateButtonIcons();
}

void State_OptionsDesctop::OnHelpButton() {
    if (is_current()) PopState();
    if (BaseLevel* level = BaseLevel::instance.get()) level->TryOpenHelp(false);
}

void State_OptionsDesctop::OnVideoButton() {
    States::root.ChangeState(&States::videoSettings);
}

void State_OptionsDesctop::OnAboutButton() {
    // The credits open over this window, which is not popped and so is still there when they
    // close.
    if (GameObject* credits = Utils::InstantiateResource(State_Options::kCreditsTemplate))
        States::PushWaitGO(credits);
}

void State_OptionsDesctop::OnResetButton() {
    State_MessageDialog& dialog = States::message_dialog;
    dialog.message = "IS_RESET_GAME";
    dialog.checkProgressDialog = false;
    // The first of two questions: yes leads to OnReset, which refills the same dialog with the
    // second one, and only its yes reaches OnResetConfirm.
    dialog.OnYesDelegat = [this] { OnReset(); };
    // Cleared since the dialog is shared and could still hold another caller's callback.
    dialog.OnNoDelegat = nullptr;
    dialog.Show();
}

void State_OptionsDesctop::OnReset() {
    OptionsActions::AskResetConfirm([this] { OnResetConfirm(); });
}

void State_OptionsDesctop::OnResetConfirm() {
    OptionsActions::ResetGame();
}

void State_OptionsDesctop::OnExitButton() {
    OptionsActions::Exit(mode);
}

} // namespace bd
