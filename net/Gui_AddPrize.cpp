/*
 * Shows the prizes waiting in the game manager's two parallel lists and credits them a moment
 * after the button is pressed. Start copies the usable entries and places their icons and labels;
 * OnClientRect draws them and turns a press into a running timer. Update counts the timer down,
 * then credits, clears the lists and closes. If the window is destroyed while the timer runs,
 * OnDestroy credits instead, and zeroing the timer first keeps the two paths from both paying.
 */
#include "net/Gui_AddPrize.h"

#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "net/LetterWindowKit.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

// Entries stand 160 apart and each row is centred on x 440: two entries take 360 and 520, three
// take 280, 440 and 600. Other numbers give an empty row, which makes Layout keep the template's
// x.
std::vector<float> Gui_AddPrize::EntryXs(int entries) {
    switch (entries) {
    case 2:
        return {360, 520};
    case 3:
        return {280, 440, 600};
    case 4:
        return {200, 360, 520, 680};
    case 5:
        return {120, 280, 440, 600, 760};
    default:
        return {};
    }
}

// Adds to kinds and counts in step, so one index names the same prize in both. Skipped entries
// leave no gap, so an index here can differ from the one in the game manager's lists.
void Gui_AddPrize::ReadLists() {
    kinds.clear();
    counts.clear();
    const std::vector<int32_t>& tp = GameManager::PrzTp;
    const std::vector<int32_t>& count = GameManager::PrzTpCount;
    if (tp.size() != count.size())
        Log::Warning("AddPrize: " + std::to_string(tp.size()) + " prize kinds for " +
                     std::to_string(count.size()) + " counts; the unmatched entries are left out");
    for (size_t j = 0; j < std::min(tp.size(), count.size()); ++j) {
        // The range is checked before the cast because the kind later serves as an index into the
        // icons and labels.
        if (tp[j] < 0 || tp[j] >= kKinds || count[j] < 0) {
            Log::Warning("AddPrize: entry " + std::to_string(j) + " of kind " + std::to_string(tp[j]) +
                         " and count " + std::to_string(count[j]) + " left out");
            continue;
        }
        kinds.push_back(static_cast<PRIZE_TYPE>(tp[j]));
        counts.push_back(count[j]);
    }
}

// Entries differ in x alone; y and size come from element 0 of the icons, then of the labels.
// Kinds 1 and 3 put icon 1 at x 360 and icon 3 at 520. A kind without both an icon and a label is
// not placed.
void Gui_AddPrize::Layout() {
    const size_t shown = std::min(PrizesIcon.size(), PrizeCountLabels.size());
    const std::vector<float> xs = EntryXs(static_cast<int>(kinds.size()));
    if (!PrizesIcon.empty()) startRect = PrizesIcon[0].rect;
    // The row is either as long as kinds or empty, so kinds[j] stays in range.
    for (size_t j = 0; j < xs.size(); ++j) {
        const auto kind = static_cast<size_t>(kinds[j]);
        if (kind < shown) PrizesIcon[kind].rect = Rect(xs[j], startRect.y, startRect.width, startRect.height);
    }
    if (!PrizeCountLabels.empty()) startRect = PrizeCountLabels[0].rect;
    for (size_t j = 0; j < kinds.size(); ++j) {
        const auto kind = static_cast<size_t>(kinds[j]);
        if (kind >= shown) continue;
        GuiExLabel& label = PrizeCountLabels[kind];
        if (j < xs.size()) label.rect = Rect(xs[j], startRect.y, startRect.width, startRect.height);
        label.text = std::to_string(counts[j]);
    }
    for (GuiExLabel& label : PrizeCountLabels) {
        // The text is kept aside so that the count set above survives Init, and the style is
        // updated once the final text is back.
        const std::string text = label.text;
        label.Init();
        label.text = text;
        label.UpdateStyle();
    }
    getAllButton.UpdateStyles();
}

void Gui_AddPrize::Start() {
    Gui_WindowBase2::Start();
    getAllButton.Init();
    // The lists must be read before the layout, since the number of entries chooses the row of
    // positions.
    ReadLists();
    Layout();
}

void Gui_AddPrize::OnClientRect() {
    getAllButton.UpdateStyles();
    if (!States::AddPrize.is_current()) return;
    const bool saved = GUI::enabled;
    for (size_t j = 0; j < kinds.size(); ++j) {
        const auto kind = static_cast<size_t>(kinds[j]);
        if (kind >= PrizeCountLabels.size()) continue;
        PrizeCountLabels[kind].text = std::to_string(counts[j]);
        PrizeCountLabels[kind].Draw();
    }
    for (const PRIZE_TYPE k : kinds) {
        const auto kind = static_cast<size_t>(k);
        if (kind < PrizesIcon.size()) PrizesIcon[kind].Draw();
    }
    // One press is enough: alreadySend disables the button from then on, so the timer cannot be
    // started again.
    GUI::enabled = saved && !alreadySend;
    getAllButton.Draw();
    {
        Rect joy = getAllButton.buttonRect;
        joy.x += clientArea().x;
        joy.y += clientArea().y;
        UpdateJoyControlPos("GetAll", joy);
    }
    // GUI::enabled is still the button's own value here, so a gamepad press is refused whenever a
    // click would be.
    if (GUI::enabled && (getAllButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("GetAll")))) {
        if (SoundDB::instance) SoundManager::Play(SoundDB::instance->getAllGifts);
        alreadySend = true;
        showAllEffect = true;
        // Nothing is credited yet. allEffectTime must be above 0, because Update pays when a
        // positive timer runs out.
        sendAllTimer = allEffectTime;
    }
    GUI::enabled = saved;
}

void Gui_AddPrize::Update() {
    Gui_WindowBase2::Update();
    if (sendAllTimer > 0) {
        // Unscaled time keeps the delay independent of the game's time scale.
        sendAllTimer -= Time::unscaledDeltaTime;
        if (sendAllTimer <= 0) {
            // Zeroed before crediting, so that OnDestroy finds no running timer when closing
            // removes the window.
            sendAllTimer = 0;
            ProcessLettersMainThread();
            return;
        }
    }
    if (showAllEffect) {
        showAllEffect = false;
        Vec2 centre = foneOffset.Add(windowRect).center();
        if (Edition::Desktop()) {
            // The window is drawn scaled about its centre.
            const Vec2 mid = windowRect.center();
            // With the window's centre at x 400, a point at 500 and a scale of 0.5, the effect is
            // placed at 450.
            centre = mid + (centre - mid) * localScale;
        }
        LetterWindowKit::PlayFx(overGuiRoot.get(), centre, allEffectPS);
    }
}

void Gui_AddPrize::OnDestroy() {
    // Gone during the delay: the prizes are handed over now.
    if (sendAllTimer > 0) {
        sendAllTimer = 0;
        AddPrize();
        // This path does not go through Return, so the save is requested here.
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    }
    Gui_WindowBase2::OnDestroy();
}

void Gui_AddPrize::ProcessLettersMainThread() {
    AddPrize();
    Return();
}

// Credits from the window's own copies and then empties the game manager's lists so the prizes no
// longer wait. The copies stay filled, so a second call would pay again; callers guard against
// that with the timer.
void Gui_AddPrize::AddPrize() {
    Log::Info("AddPrizes");
    for (size_t j = 0; j < kinds.size(); ++j) {
        if (kinds[j] == PRIZE_TYPE::CRISTALLS) {
            if (Profile* p = Profile::current.get()) p->crystals += counts[j];
        } else if (kinds[j] == PRIZE_TYPE::MONEY) {
            if (GameManager* gm = GameManager::instance.get()) gm->AddGold(counts[j]);
        }
    }
    GameManager::PrzTp.clear();
    GameManager::PrzTpCount.clear();
}

// Also reached from escape and enter, where the lists are left as they are. Once the state is no
// longer current, a further call does nothing.
void Gui_AddPrize::Return() {
    if (!States::AddPrize.is_current()) return;
    States::AddPrize.OnReturn();
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace bd
