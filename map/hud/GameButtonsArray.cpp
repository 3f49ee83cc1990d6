/*
 * Passes the level's commands on to the bonus chooser and to the sliding parts. Being visible and
 * being enabled are separate states: SetVisible drives the hiders and skips repeats, while
 * SetDisabled forwards every call. Outside multiplayer games Start gathers the hiders and
 * subscribes to pause and turn changes, which then drive both states until OnDestroy drops the
 * subscriptions.
 */
#include "map/hud/GameButtonsArray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "foundation/GameManager.h"
#include "level/LogicEvents.h"
#include "map/hud/BonusSelector.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "screens/gui/EasyHider.h"

namespace bd {

void GameButtonsArray::Init() {
    if (BonusSelector* chooser = bonusWheel.get()) chooser->Init();
}

void GameButtonsArray::SetActive(bool on) {
    gameObject()->SetActive(on);
    if (!on) return;
    // Sprites show at their frames' own size: the scale keeps only its mirroring.
    for (Sprite* s : gameObject()->GetComponentsInChildren<Sprite>(true))
        s->scale = Vec3{s->scale.x < 0 ? -1.0f : 1.0f, s->scale.y < 0 ? -1.0f : 1.0f, 1};
}

void GameButtonsArray::Show(bool on) {
    SetVisible(on);
    SetDisabled(!on);
}

void GameButtonsArray::UpdateBonusCounts() {
    if (BonusSelector* chooser = bonusWheel.get()) chooser->UpdateBonusCounts();
}

void GameButtonsArray::SetVisible(bool flag) {
    if (visible == flag) return;
    visible = flag;
    for (const Ref<EasyHider>& hider : hiders)
        if (EasyHider* h = hider.get()) h->SetHide(!flag);
}

void GameButtonsArray::SetDisabled(bool flag) {
    isDisableButtons = flag;
    if (BonusSelector* chooser = bonusWheel.get()) chooser->SetDisabled(flag);
}

void GameButtonsArray::OnChangePause(bool flag) {
    SetDisabled(flag);
    if (flag) return;
    // Reached only on resuming, after the chooser has been enabled again.
    if (BonusSelector* chooser = bonusWheel.get()) chooser->OnChangeDuelGUI();
}

void GameButtonsArray::OnChangePlayer(bool is_player) {
    // Multiplayer games leave the controls alone whoever's turn it is.
    if (GameManager::IsMutliPlayerGame()) return;
    SetVisible(is_player);
    SetDisabled(!is_player);
}

void GameButtonsArray::Start() {
    if (GameManager::IsMutliPlayerGame()) return;
    // The level's live options button joins the set (a duel's panel set replaces the scene's one).
    if (!optionsButton.alive()) optionsButton = Gui_OptionsCallButton::instance;
    if (Gui_OptionsCallButton* options = optionsButton.get()) {
        Transform& t = options->transform();
        // A button already under this set keeps its position; one brought in from elsewhere is
        // placed at the set's origin.
        if (t.parent() != &transform()) {
            t.SetParent(&transform(), false);
            t.SetLocalPosition(Vec3::Zero());
        }
    }
    pauseSub_ = LogicEvents::OnChangePause.Add([this](bool flag) { OnChangePause(flag); });
    hiders.clear();
    for (EasyHider* h : gameObject()->GetComponentsInChildren<EasyHider>(true))
        hiders.emplace_back(h);
    playerSub_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
}

void GameButtonsArray::OnDestroy() {
    // The handlers capture this, so the subscriptions must not outlive the component.
    pauseSub_ = EventSubscription();
    playerSub_ = EventSubscription();
}

} // namespace bd
