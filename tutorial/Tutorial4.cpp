/*
 * Repeats a pair hint until the player's value of the target spell has grown across one shot, then
 * points at that spell's icon if a panel tooltip is set. The duel is taken in Start and the
 * launcher after play starts, and the hint condition reads both.
 */
#include "tutorial/Tutorial4.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/gui/DuelIconTextPanel.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "level/Rocket.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial4::Awake() {
    TutorialBase::Awake();
    SetShown(ballTooltip, false);
    SetShown(guiTooltip, false);
}

void Tutorial4::Start() {
    dc = Duel();
    StartRoutine(Main());
}

bool Tutorial4::IsCanShowBallsTooltip() const {
    return PlayerTurnHolding(dc.get(), rocket.get(), ballType);
}

int Tutorial4::PlayerSpellValue() const {
    const DuelComponent* d = dc.get();
    return d && d->system ? d->system->player.rpg_params.GetBySpell(targetUISpell) : 0;
}

Routine Tutorial4::WaitTargetCondition() {
    co_await WaitPairToShow(
        ballType, [this] { return IsCanShowBallsTooltip(); }, twoBalls);
}

Routine Tutorial4::Main() {
    co_await WaitPlayStart();
    rocket = PlayerRocket();
    Begin();
    for (;;) {
        co_await WaitTargetCondition();
        ShowBallsAndTooltip(ballTooltip, twoBalls, ballHighlightPrefab);
        // Taken before the shot and compared once trains and spells settle, so a late gain still
        // counts. From 2, a later 3 ends the loop; 2 or 1 repeats the hint.
        const int noted = PlayerSpellValue();
        co_await WaitPlayerShoot(waitAfterShoot);
        HideBallsAndTooltip(ballTooltip, twoBalls);
        co_await WaitTrainsStays();
        co_await WaitSpells();
        if (PlayerSpellValue() > noted) break;
    }
    if (guiTooltip) co_await PanelLesson();
    End();
}

Routine Tutorial4::PanelLesson() {
    const DuelComponent* d = dc.get();
    const Gui_DuelPanel* panel = d ? d->guiPanel.get() : nullptr;
    const DuelIconTextPanel* spellPanel = panel ? panel->playerGui.GetPanelForSpell(targetUISpell) : nullptr;
    // A spell with no panel or icon ends the lesson without the second hint.
    if (!spellPanel || !spellPanel->icon) co_return;
    // Held as a Ref because the icon may be destroyed during the wait. The condition then turns
    // true, and the check after the wait leaves before the icon is used.
    const Ref<Sprite> icon = spellPanel->icon;
    auto onScreen = [icon] { return !icon || icon->isActiveAndEnabled(); };
    co_await WaitUntil{onScreen};
    if (!icon) co_return;
    ShowTooltipAt(guiTooltip, icon->transform().position());
    co_await WaitPauseAndClick(waitShowGuiTooltip);
    SetShown(guiTooltip, false);
}

} // namespace bd
