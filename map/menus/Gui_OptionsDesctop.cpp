/*
 * Lays out and runs the desktop options window. Start first closes the gaps left by absent
 * buttons, then runs the base window and loads the icons; once the window has slid in, the gamepad
 * controls are placed on the buttons. Each GUI pass then draws the present buttons and hands a
 * press to the desktop options state. Stack is the shared table that ties every button to its slot
 * and its gamepad control name.
 */
#include "map/menus/Gui_OptionsDesctop.h"

#include "engine/resources/Resources.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/LocData.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundManager.h"
#include "screens/states/States.h"

namespace bd {

// The pointers refer to this window's own members, and the order decides the slot each button gets
// in ArrangeButtons.
std::array<std::pair<GuiExButton*, const char*>, 8> Gui_OptionsDesctop::Stack() {
    return {{{&musicButton, "Music"},
             {&soundButton, "Sound"},
             {&helpButton, "Help"},
             {&langButton, "Lang"},
             {&videoButton, "Video"},
             {&aboutButton, "About"},
             {&resetButton, "Reset"},
             {&exitButton, "Exit"}}};
}

void Gui_OptionsDesctop::ArrangeButtons() {
    // Copied before the loop, which overwrites the rectangles. With Music at y 100 and Sound at
    // 150 the step is 50; if Help (index 2) is absent, Lang (index 3) lands at 100 + 50 * (3 - 1)
    // = 200, and the window loses 50. The height is reduced on each call, so this should run once
    // per window.
    const Rect first = musicButton.buttonRect;
    const float step = soundButton.buttonRect.y - musicButton.buttonRect.y;
    int absent = 0;
    const GuiExButton* firstPresent = nullptr;
    int index = 0;
    for (auto& [btn, joy] : Stack()) {
        (void)joy;
        if (!IsPresent(*btn)) {
            ++absent;
            ++index;
            continue;
        }
        btn->buttonRect =
            Rect(first.x, first.y + step * static_cast<float>(index - absent), first.width, first.height);
        // The first present button lends its label style to those after it.
        if (firstPresent)
            btn->CaptureLabelStyleFrom(firstPresent->label);
        else
            firstPresent = btn;
        ++index;
    }
    windowRect.height -= step * static_cast<float>(absent);
    forceUpdateTileFone = true;
    if (needCenterRect) CenterWindowRect();
}

void Gui_OptionsDesctop::Start() {
    // Done before the base Start, so that it already finds the final window height.
    ArrangeButtons();
    Gui_WindowBase2::Start();
    UpdateButtonIcons();
    parentState = &States::descOptions;
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_OptionsDesctop::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    for (auto& [btn, joy] : Stack())
        if (IsPresent(*btn)) UpdateJoyControlPos(joy, btn->buttonRect);
}

void Gui_OptionsDesctop::UpdateButtonIcons() {
    // Without a SoundManager both buttons show their unmuted icons.
    const SoundManager* sm = SoundManager::instance.get();
    musicButton.icon.texture = sm && sm->is_music_mute() ? btnMusicIcon1 : btnMusicIcon0;
    soundButton.icon.texture = sm && sm->is_sound_mute() ? btnSoundIcon1 : btnSoundIcon0;
    const LocData* data = LocDB::locData.get();
    langButton.icon.texture = data && !data->flag.empty() ? Resources::Load<Texture>(data->flag) : nullptr;
    langButton.label.locID = "LANG_NAME";
    // InitUpdate runs after the icons and the label key are set, and for absent buttons too.
    for (auto& [btn, joy] : Stack()) {
        (void)joy;
        btn->InitUpdate();
    }
}

void Gui_OptionsDesctop::OnPressExit() {
    if (mode == OPTIONS_MODE::SELECTLEVEL) States::root.PopState();
}

void Gui_OptionsDesctop::OnEscape() {
    // The check keeps a late call from popping some other state.
    if (States::descOptions.is_current()) States::root.PopState();
}

// An absent button is neither drawn nor open to its gamepad control.
bool Gui_OptionsDesctop::Press(GuiExButton& btn, const char* joyName) {
    if (!IsPresent(btn)) return false;
    btn.Draw();
    return btn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed(joyName));
}

void Gui_OptionsDesctop::OnClientRect() {
    State_OptionsDesctop& state = States::descOptions;
    if (!state.is_current()) return;
    // A press returns at once, so one pass triggers one action, and cancel is read only when no
    // button was pressed.
    if (Press(musicButton, "Music")) return state.OnMusicButton();
    if (Press(soundButton, "Sound")) return state.OnSoundButton();
    if (Press(helpButton, "Help")) return state.OnHelpButton();
    if (Press(videoButton, "Video")) return state.OnVideoButton();
    if (Press(langButton, "Lang")) return state.OnLangButton();
    if (Press(aboutButton, "About")) return state.OnAboutButton();
    if (Press(resetButton, "Reset")) return state.OnResetButton();
    if (Press(exitButton, "Exit")) return state.OnExitButton();
    if (InputManager::IsUserCancel()) OnEscape();
}

} // namespace bd
