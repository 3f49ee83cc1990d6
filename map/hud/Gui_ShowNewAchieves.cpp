/*
 * Plays the show of fresh achievements as a routine on top of the base window. Start prepares one
 * reusable sequence that pulses trubiScale and fades iconColor. After the slide-in, ShowScript
 * moves the window aside and, for each achievement, sets the icon, adds a card and replays the
 * sequence. Script and tweens only change fields, which OnGUI and OnClientRect draw. skipShow cuts
 * the waits short, and show_achieves tells OnEscape whether there is a show to skip or the screen
 * can be left.
 */
#include "map/hud/Gui_ShowNewAchieves.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "level/BaseLevelServices.h"
#include "profile/achievements/AchieveWindow.h"
#include "profile/achievements/Achievement.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/achievements/NewAchieveShower.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/State_LevelResult.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

void Gui_ShowNewAchieves::Start() {
    achievsShowParams.windows.clear();
    achieve_seq = Tweens::NewSequence(TweenTarget(this));
    TweenPtr pulse =
        Tweens::FieldTo(TweenTarget(&trubiScale, this), &trubiScale, trubiMaxScale, trubiScaleTime);
    // Four yoyo legs make two full pulses and end at the starting scale; at the default 0.1 s per
    // leg that takes 0.4 s.
    pulse->SetLoops(4, LoopType::Yoyo);
    achieve_seq->Insert(0, pulse);
    // The target keeps alpha 1, so the icon darkens and does not turn transparent. With the
    // defaults this runs from second 1 to second 2.
    achieve_seq->Insert(iconShowTime, Tweens::FieldTo(TweenTarget(&iconColor, this), &iconColor,
                                                      Color{0, 0, 0, 1}, iconFadeTime));
    // The sequence must survive its own completion, because ShowScript restarts it for each
    // achievement.
    achieve_seq->SetAutoKill(false);
    achieve_seq->Pause();
    if (NewAchieveShower* shower = NewAchieveShower::instance.get()) shower->StopShow();
    CenterWindowRect();
    Gui_WindowBase2::Start();
}

void Gui_ShowNewAchieves::OnShowSlideComplete() {
    // The window counts as sliding in for as long as it lives; OnDestroy gives the count back.
    StartRoutine(ShowScript());
}

void Gui_ShowNewAchieves::OnDestroy() {
    for (const Ref<AchieveWindow>& w : achievsShowParams.windows)
        if (AchieveWindow* card = w.get()) World::Destroy(card->gameObject());
    achievsShowParams.windows.clear();
    // The sequence writes to this window's fields, so it has to stop before the window goes.
    if (achieve_seq) achieve_seq->Kill();
    achieve_seq.reset();
    Gui_WindowBase2::OnDestroy();
}

void Gui_ShowNewAchieves::OnEscape() {
    skipShow = true;
    // During the show only skipShow is set. Once show_achieves is false, including when there was
    // nothing to show, the same call leaves for the level result.
    if (!show_achieves && States::level_result.is_current()) States::level_result.OnReturnFromNewAchieves();
}

bool Gui_ShowNewAchieves::ForceShowAchieves() {
    skipShow = true;
    // The script clears this flag only when it next runs, so the call that requests the skip still
    // gets true.
    return show_achieves;
}

void Gui_ShowNewAchieves::SetLabel(int /*labelType*/, const std::string& /*str*/) {}

void Gui_ShowNewAchieves::PlayCoinSnd(bool is_drop) {
    // Each kind of sound has its own time stamp, so drops and pickups do not silence each other.
    // With a period of 0.2, a second drop 0.1 s after the first is not played.
    float& last = is_drop ? lastDropCoinTime : lastGetCoinTime;
    if (Time::time - last < minSoundPeriod) return;
    last = Time::time;
    BaseLevelServices::PlaySound(is_drop ? &SoundDB::coindDrop : &SoundDB::getCoin);
}

void Gui_ShowNewAchieves::AddCard(const Achievement& achievement) {
    AchvievsShowParams& p = achievsShowParams;
    if (!Resources::HasTemplate(p.achieveWndPrefab)) return;
    GameObject* go = Resources::Instantiate(p.achieveWndPrefab);
    AchieveWindow* card = go ? go->GetComponent<AchieveWindow>() : nullptr;
    if (!card) {
        if (go) World::Destroy(go);
        return;
    }
    card->Init(achievement);
    go->transform().SetParent(&transform(), false);
    // The card starts at the native height and flies to its slot from there.
    card->pos = Vec2{p.centerPos.x, AspectKeeper::kNativeHeight};
    p.windows.emplace_back(card);
    const float n = static_cast<float>(p.windows.size());
    // The column is centred anew for each count. With centre 384 and spacing 110, one card goes to
    // y 329, and two go to 274 and 384.
    Vec2 target{p.centerPos.x, p.centerPos.y - p.spaceBetweenWindows * n / 2};
    for (const Ref<AchieveWindow>& w : p.windows) {
        if (AchieveWindow* c = w.get()) {
            // A card may still be flying to its previous slot. Without the kill, two tweens would
            // write the same position.
            Tweens::Kill(&c->pos);
            Tweens::FieldTo(TweenTarget(&c->pos, c), &c->pos, target, p.showNewWindowTime)
                ->SetEase(p.windowMoveEaseType);
        }
        target.y += p.spaceBetweenWindows;
    }
}

Routine Gui_ShowNewAchieves::ShowScript() {
    skipShow = false;
    std::vector<Achievement*> fresh =
        AchievementManager::GetFreshAchievements().value_or(std::vector<Achievement*>{});
    AchvievsShowParams& p = achievsShowParams;
    float cardWidth = 0;
    // A temporary card is created only to read its width; without a template the width stays 0.
    if (Resources::HasTemplate(p.achieveWndPrefab))
        if (GameObject* probe = Resources::Instantiate(p.achieveWndPrefab)) {
            if (const AchieveWindow* c = probe->GetComponent<AchieveWindow>()) cardWidth = c->GetWidth();
            World::Destroy(probe);
        }
    const float screenW =
        AspectKeeper::actualNativeSize.x > 0 ? AspectKeeper::actualNativeSize.x : AspectKeeper::kNativeWidth;
    // Window, gap and card column are centred as one group. For a 1024 screen, a 400 window, a gap
    // of 20 and 204 wide cards, the margin is 200 and the column starts at x 620.
    const float margin = (screenW - (windowRect.width + p.mainWindowSpace + cardWidth)) / 2;
    p.centerPos.x = margin + windowRect.width + p.mainWindowSpace;
    fresh.erase(std::remove(fresh.begin(), fresh.end(), nullptr), fresh.end());
    // With nothing to show the window stays where it is.
    if (fresh.empty()) {
        show_achieves = false;
        co_return;
    }
    std::reverse(fresh.begin(), fresh.end());
    show_achieves = true;
    const Rect to{margin, windowRect.y, windowRect.width, windowRect.height};
    TweenPtr shift = Tweens::RectTo(TweenTarget(&windowRect, this), &windowRect, to, p.achieveModeShiftTime);
    shift->SetEase(p.achieveModeShiftEaseType);
    const std::weak_ptr<Tween> shiftRef = shift;
    auto shifting = [shiftRef] {
        const TweenPtr t = shiftRef.lock();
        // A shift that is killed also ends the wait, so it cannot hold up the show.
        return t && t->IsActive() && !t->IsComplete();
    };
    co_await WaitWhile(shifting);
    achieveIcon = fresh.front()->icon;
    iconColor = Color::White();
    co_await NextFrame{};
    for (size_t i = 0; i < fresh.size(); ++i) {
        const Achievement* a = fresh[i];
        achieveIcon = a->icon;
        trubiScale = 1;
        iconColor = Color::White();
        const bool last = i + 1 == fresh.size();
        // Added before the skip check, so a skipped show still ends with the full column; the
        // remaining cards then arrive without any wait between them.
        AddCard(*a);
        if (!skipShow) {
            BaseLevelServices::PlaySound(&SoundDB::newAchievementHorn);
            if (achieve_seq) achieve_seq->Restart();
            while (achieve_seq && !achieve_seq->IsComplete() && !skipShow) {
                // Overrides the fade each frame, so the last icon stays lit.
                if (last) iconColor = Color::White();
                co_await NextFrame{};
            }
            // Jumps to the end values when the wait was cut short. That also darkens the icon,
            // hence the second reset to white for the last one.
            if (achieve_seq) achieve_seq->Complete();
            if (last) iconColor = Color::White();
        }
    }
    achieveIcon = fresh.back()->icon;
    iconColor = Color::White();
    show_achieves = false;
}

void Gui_ShowNewAchieves::OnGUI() {
    Gui_WindowBase2::OnGUI();
    const Mat4 saved = GUI::matrix;
    GUI::matrix = AspectKeeper::guiMatrix;
    // The cards lie beside the window, so they are drawn here in native screen coordinates and not
    // with the window's contents.
    for (const Ref<AchieveWindow>& w : achievsShowParams.windows)
        if (AchieveWindow* card = w.get()) card->Draw();
    GUI::matrix = saved;
}

void Gui_ShowNewAchieves::OnClientRect() {
    // Closing acts like escape: during the show the first click only skips it.
    if (SoundButton::BtnSnd(GUI::Button(closeButtonRect, GUIContent()))) OnEscape();
    if (closeButtonIcon) GUI::DrawTexture(closeButtonIconRect, closeButtonIcon);
    const Rect& r = achieveTrubiRect;
    const float s = trubiScale;
    if (achieveTrubiTexture)
        GUI::DrawTexture(Rect{r.x - (r.width * s - r.width) / 2, r.y - (r.height * s - r.height), r.width * s,
                              r.height * s},
                         achieveTrubiTexture);
    const Color saved = GUI::color;
    GUI::color = iconColor;
    if (achieveIcon) GUI::DrawTexture(achieveIconRect, achieveIcon);
    // The frame is drawn over the icon and must not take on its fading tint.
    GUI::color = Color::White();
    if (achieveRamkaTexture) GUI::DrawTexture(achieveRamkaRect, achieveRamkaTexture);
    GUI::color = saved;
}

} // namespace bd
