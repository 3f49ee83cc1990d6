/*
 * Lays out and draws the options column and hands each press to the options state. InitButton
 * stacks the buttons one by one and records where each slide starts and ends; CurrentRect turns
 * the elapsed real time into a position, and PressButton draws there. buttonRect holds the final
 * place in screen units, and the window's origin is subtracted whenever something is drawn or
 * given to the gamepad. All buttons share showStart, so they move together.
 */
#include "map/menus/Gui_Options.h"

#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/LocData.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundManager.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

void Gui_Options::Awake() {
    Gui_WindowBase2::Awake();
    showStart = Time::realtimeSinceStartup;
    for (GuiExButton* b :
         {&musicButton, &soundButton, &helpButton, &langButton, &aboutButton, &resetButton, &exitButton})
        b->InitUpdate();
    langName.InitUpdate();
}

void Gui_Options::InitButton(const std::string& joyBtnName, GuiExButton& btn, Vec2 fromPos, float& lastOffset,
                             bool enabled) {
    // Width 0 is the mark that PressButton and OnClientRect test for a hidden button. lastOffset
    // isn't touched, so the next button closes the gap.
    if (!enabled) {
        btn.buttonRect.width = 0;
        JoyManager::SetSkipFlagForCurrentMap(joyBtnName, true);
        return;
    }
    const float w = btn.buttonRect.width, h = btn.buttonRect.height;
    const float x = fromPos.x - w / 2;
    // With offset 10, lastOffset 50 and a height of 40, the button's top is at 60 and lastOffset
    // becomes 100, so the next one starts at 110.
    lastOffset += offset;
    const Rect to(x, lastOffset, w, h);
    lastOffset += h;
    btn.buttonRect = to;
    placed.push_back({joyBtnName, &btn, Rect(x, fromPos.y - h / 2, w, h), to});
    // The gamepad point is the final place, not the moving one.
    UpdateJoyControlPos(joyBtnName, Rect(to.x - windowRect.x, to.y - windowRect.y, w, h));
    // Each button placed restarts the shared clock, so the slide counts from the last one.
    showStart = Time::realtimeSinceStartup;
}

void Gui_Options::UpdateButtonIcons() {
    const SoundManager* sm = SoundManager::instance.get();
    // Without a sound manager both buttons show the unmuted icon.
    musicButton.icon.texture = sm && sm->is_music_mute() ? btnMusicIcon1 : btnMusicIcon0;
    soundButton.icon.texture = sm && sm->is_sound_mute() ? btnSoundIcon1 : btnSoundIcon0;
    const LocData* data = LocDB::locData.get();
    langButton.icon.texture = data && !data->flag.empty() ? Resources::Load<Texture>(data->flag) : nullptr;
    // Without a flag the button shows the language's identifier.
    langButton.label.text = langButton.icon.texture ? std::string() : LocDB::curLangID();
    langName.text = LocDB::Get("LANG_NAME");
}

// The panel answers nothing itself: the options button closes it.
void Gui_Options::Update() {}

Rect Gui_Options::CurrentRect(const GuiExButton& btn) const {
    for (const Placed& p : placed) {
        if (p.button != &btn) continue;
        // Clamped so that the button stops at its place. After 0.125 s of 0.25, t is 0.5; the
        // usual OutQuad curve gives 0.75, so three quarters of the way are done. A showTime of 0
        // or less puts it there at once.
        const float t =
            showTime > 0 ? std::clamp((Time::realtimeSinceStartup - showStart) / showTime, 0.0f, 1.0f) : 1.0f;
        const float e = EaseValue(showEase, t);
        return Rect(p.from.x + (p.to.x - p.from.x) * e, p.from.y + (p.to.y - p.from.y) * e, p.to.width,
                    p.to.height);
    }
    return btn.buttonRect;
}

bool Gui_Options::PressButton(GuiExButton& btn, const std::string& joyBtnName) {
    if (btn.buttonRect.width <= 0) return false;
    // The slid rectangle is lent to the button for drawing only. Putting the final one back
    // matters, since it is the reference for the gamepad and the next pass.
    const Rect to = btn.buttonRect;
    // The window's origin is the centred screen's; the buttons are placed in screen units.
    btn.buttonRect = CurrentRect(btn);
    btn.Draw(-windowRect.x, -windowRect.y);
    btn.buttonRect = to;
    UpdateJoyControlPos(joyBtnName, Rect(to.x - windowRect.x, to.y - windowRect.y, to.width, to.height));
    return btn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed(joyBtnName));
}

void Gui_Options::OnClientRect() {
    State_Options& state = States::options;
    if (!state.is_current()) return;
    // A press ends the pass, so at most one operation of the state runs and the buttons below are
    // not drawn this time.
    if (PressButton(musicButton, "Music")) return state.OnMusicButton();
    if (PressButton(soundButton, "Sound")) return state.OnSoundButton();
    if (PressButton(helpButton, "Help")) return state.OnHelpButton();
    // The result is kept until the language name is drawn, so the name moves with its button and
    // isn't missing on the pass with the press.
    const bool lang = PressButton(langButton, "Lang");
    if (langButton.buttonRect.width > 0) {
        const Rect r = CurrentRect(langButton);
        langName.Draw(r.x - windowRect.x, r.y - windowRect.y);
    }
    if (lang) return state.OnLangButton();
    if (PressButton(aboutButton, "About")) return state.OnAboutButton();
    if (PressButton(resetButton, "Reset")) return state.OnResetButton();
    if (PressButton(exitButton, "Exit")) {
        Log::Info("exitButton");
        state.OnExitButton();
    }
}

} // namespace bd
