/*
 * Queues a plate for each achievement reported by AchievementManager and plays them one after
 * another with a single reusable tween sequence. OnNewAchievement adds to the queue, ShowNext
 * starts a plate, and the end of the sequence calls OnShowEnd, which removes it and starts the
 * next. The sequence moves offsetPos alone; OnGUI adds it to shiftedPos to place the plate.
 * CreateAchieveWindow also serves other windows that need plates of the same template.
 */
#include "profile/achievements/NewAchieveShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "profile/achievements/AchieveWindow.h"
#include "profile/achievements/AchievementManager.h"
#include "screens/gui/AspectKeeper.h"

namespace bd {

AchieveWindow* NewAchieveShower::CreateAchieveWindow(const Achievement& achievement) {
    NewAchieveShower* shower = instance.get();
    if (!shower || !Resources::HasTemplate(shower->achieveWndPrefab)) return nullptr;
    GameObject* go = Resources::Instantiate(shower->achieveWndPrefab);
    AchieveWindow* wnd = go ? go->GetComponent<AchieveWindow>() : nullptr;
    if (!wnd) {
        // An object without an AchieveWindow is of no use to the caller, who gets null and could
        // not remove it.
        if (go) World::Destroy(go);
        return nullptr;
    }
    wnd->Init(achievement);
    return wnd;
}

void NewAchieveShower::Awake() {
    instance = Ref<NewAchieveShower>(this);
}

void NewAchieveShower::Start() {
    AchievementManager::OnComplete.Add(this, [this](Achievement& a) { OnNewAchievement(a); });
    auto seq = Tweens::NewSequence(TweenTarget(this));
    seq->Append(Tweens::FieldTo<Vec2>(TweenTarget(this), &offsetPos, Vec2{0, showDelta.y}, showTime));
    seq->AppendInterval(stayTime);
    seq->Append(Tweens::FieldTo<Vec2>(TweenTarget(this), &offsetPos, Vec2{0, -showDelta.y}, hideTime));
    // Without auto-kill the finished sequence stays usable, so ShowNext can restart it for each
    // plate. Real time keeps it running when game time stops.
    seq->SetRealTime().SetAutoKill(false).OnComplete([this] {
        if (!IsDestroying()) OnShowEnd();
    });
    // Paused until ShowNext has a plate to move.
    seq->Pause();
    show_sequence = seq;
    ShowNext();
}

void NewAchieveShower::OnDestroy() {
    // A newer shower may already have replaced this one in Awake; its reference must survive.
    if (instance.get() == this) instance.reset();
}

void NewAchieveShower::OnNewAchievement(const Achievement& achievement) {
    if (PremiumManager::IsPremiumVersion()) return;
    // Only the scene's current shower shows pop-ups, so a kept one and a new one never both do.
    if (instance.get() != this) return;
    CalcStartPos();
    AchieveWindow* wnd = CreateAchieveWindow(achievement);
    if (!wnd) return;
    GameObject* go = wnd->gameObject();
    go->transform().SetParent(&transform(), false);
    window_list.emplace_back(wnd);
    // Waiting plates stay inactive; ShowNext activates each one when its turn comes.
    go->SetActive(false);
    World::DontDestroyOnLoad(go);
    ShowNext();
}

void NewAchieveShower::CalcStartPos() {
    const Vec2 native = AspectKeeper::nativeSize.y > 0
                            ? AspectKeeper::nativeSize
                            : Vec2{AspectKeeper::kNativeWidth, AspectKeeper::kNativeHeight};
    // The start is the bottom edge. Without a level, a width of 1280 and showDelta.x of 300 put
    // the plate at x = 980.
    shiftedPos.y = native.y;
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        const Rect zone = level->playZoneRect;
        shiftedPos.x = AspectKeeper::WorldToGameGUI(Vec3{zone.x + zone.width, zone.y, 0}).x - showDelta.x;
    } else {
        shiftedPos.x = AspectKeeper::actualNativeSize.x - showDelta.x;
    }
}

void NewAchieveShower::ShowNext() {
    if (current_wnd.alive() || !show_sequence) return;
    while (!window_list.empty()) {
        // Copied, because the erase below destroys the queue's own element.
        Ref<AchieveWindow> next = window_list.front();
        window_list.erase(window_list.begin());
        // A plate destroyed while it waited is dropped, and the loop tries the next.
        if (!next.alive()) continue;
        current_wnd = next;
        next->gameObject()->SetActive(true);
        show_sequence->Restart();
        return;
    }
}

void NewAchieveShower::OnShowEnd() {
    if (AchieveWindow* wnd = current_wnd.get()) World::Destroy(wnd->gameObject());
    // Must come before ShowNext, which returns at once while current_wnd is alive.
    current_wnd.reset();
    ShowNext();
}

void NewAchieveShower::StopShow() {
    for (const Ref<AchieveWindow>& wnd : window_list)
        if (wnd.alive()) World::Destroy(wnd->gameObject());
    // Emptied before OnShowEnd, which would otherwise bring up the next plate in the queue.
    window_list.clear();
    OnShowEnd();
}

void NewAchieveShower::OnGUI() {
    AchieveWindow* wnd = current_wnd.get();
    if (!wnd) return;
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::depth = -500;
    wnd->pos = shiftedPos + offsetPos;
    wnd->Draw();
}

} // namespace bd
