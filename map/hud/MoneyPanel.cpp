/*
 * One reusable tween carries the panel between its template place (elapsed 0, in view) and the
 * shifted place (complete, hidden): Ping plays it backwards, and Update plays it forward again
 * once the stay is over.
 */
#include "map/hud/MoneyPanel.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "level/BaseLevel.h"

namespace bd {

void MoneyPanel::Awake() {
    DuelIconTextPanel::Awake();
    Transform& t = transform();
    money_show_tweener = Tweens::MoveLocalTo(t, t.localPosition() + Vec3{shiftMoney, 0, 0}, moneyShiftTime);
    // Kept after completing, since Ping and Update replay this same tween.
    money_show_tweener->SetAutoKill(false);
    money_show_tweener->Complete();
    SetNum(0, false, true);
}

void MoneyPanel::OnDestroy() {
    if (money_show_tweener) money_show_tweener->Kill();
    money_show_tweener.reset();
    DuelIconTextPanel::OnDestroy();
}

void MoneyPanel::UpdateMoney(int money) {
    if (money == old_money) return;
    SetNum(money, true, money == 0);
    old_money = money;
}

void MoneyPanel::Ping() {
    if (money_show_tweener) money_show_tweener->PlayBackwards();
    last_show_time = Time::time;
}

void MoneyPanel::ResetTween() {
    if (money_show_tweener) money_show_tweener->Complete();
}

void MoneyPanel::StopTween() {
    if (money_show_tweener) money_show_tweener->Pause();
}

void MoneyPanel::Update() {
    const BaseLevel* level = BaseLevel::instance.get();
    if (level && level->IsGuiHidden()) return;
    Tween* slide = money_show_tweener.get();
    // Any elapsed time means the panel is hidden or still moving. The stay counts from the ping,
    // so with the default times a ping from hidden leaves about 1.5 of the 2 seconds fully in
    // view.
    if (!slide || slide->Elapsed() > 0) return;
    if (Time::time - last_show_time > moneyShowTime) slide->PlayForward();
}

} // namespace bd
