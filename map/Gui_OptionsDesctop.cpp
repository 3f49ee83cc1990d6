/*
 * Lays the options out as one column and forwards each press to the descOptions state. Which rows
 * appear depends on the mode and the number of languages, and the rows close up around hidden
 * buttons. UpdateButtonIcons copies the mute switches and the language name into the buttons, so
 * it must run again after any of them changes.
 */
#include "map/Gui_OptionsDesctop.h"

#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "screens/states/States.h"

namespace bd {

void Gui_OptionsDesctop::Start() {
    for (GuiExButton* b : {&musicButton, &soundButton, &langButton, &videoButton, &helpButton, &aboutButton,
                           &resetButton, &exitButton})
        b->InitUpdate();
    UpdateButtonIcons();
    Gui_WindowBase2::Start();
}

// Buttons are told apart by address, so the argument must be the member itself; a copy would count
// as shown.
bool Gui_OptionsDesctop::IsShown(const GuiExButton& btn) const {
    if (&btn == &helpButton) return mode == OPTIONS_MODE::PLAY;
    if (&btn == &langButton) return OptionsActions::LangsCount() > 1;
    if (&btn == &aboutButton || &btn == &resetButton) return mode == OPTIONS_MODE::MAINMENU;
    return true;
}

void Gui_OptionsDesctop::UpdateButtonIcons() {
    const SoundManager* sm = SoundManager::instance.get();
    // Without a sound manager both switches read as on.
    const bool music = sm && sm->is_music_mute(), sound = sm && sm->is_sound_mute();
    musicButton.icon.texture = music ? btnMusicIcon1 : btnMusicIcon0;
    soundButton.icon.texture = sound ? btnSoundIcon1 : btnSoundIcon0;
    musicButton.label.text = LocDB::Get(music ? "OPTIONS_MUSIC_OFF" : "OPTIONS_MUSIC_ON");
    soundButton.label.text = LocDB::Get(sound ? "OPTIONS_SOUND_OFF" : "OPTIONS_SOUND_ON");
    langButton.label.text = LocDB::Get("OPTIONS_LANG") + ": " + LocDB::Get("LANG_NAME");
}

void Gui_OptionsDesctop::OnEscape() {
    if (States::descOptions.is_current()) States::descOptions.OnReturn();
}

void Gui_OptionsDesctop::OnClientRect() {
    State_OptionsDesctop& state = States::descOptions;
    if (!state.is_current()) return;
    float y = firstRowY;
    auto press = [&](GuiExButton& btn) {
        // A hidden button returns before y advances, so it leaves no gap.
        if (!IsShown(btn)) return false;
        // Draw takes a shift, not a position: a button placed at y 10 needs 104 to reach the
        // second row at 114.
        btn.Draw(0, y - btn.buttonRect.y);
        y += rowStep;
        return btn.lastPressed;
    };
    // The order of these lines is the order of the rows. A press returns at once, so the rows
    // below it are not drawn in that pass and no second handler runs.
    if (press(musicButton)) return state.OnMusicButton();
    if (press(soundButton)) return state.OnSoundButton();
    if (press(langButton)) return state.OnLangButton();
    if (press(videoButton)) return state.OnVideoButton();
    if (press(helpButton)) return state.OnHelpButton();
    if (press(aboutButton)) return state.OnAboutButton();
    if (press(resetButton)) return state.OnResetButton();
    if (press(exitButton)) return state.OnExitButton();
}

} // namespace bd
