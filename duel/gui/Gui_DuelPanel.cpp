#include "duel/gui/Gui_DuelPanel.h"

#include "duel/SpellInstance.h"
#include "duel/gui/BallsGUI.h"
#include "engine/core/GameObject.h"

namespace bd {

void Gui_DuelPanel::Awake() {
    if (!spellInstance.alive()) spellInstance = gameObject()->GetComponentInChildren<SpellInstance>(true);
}

void Gui_DuelPanel::Init(DuelSystem* duelSystem) {
    system = duelSystem;
}

void Gui_DuelPanel::ReInitSystem(DuelSystem* duelSystem) {
    system = duelSystem;
}

// The plates show what `system` holds; they have nothing of their own to refresh.
void Gui_DuelPanel::UpdateInfo(int /*regenHP*/) {}

void Gui_DuelPanel::UpdateStepCounters(int player_steps, int enemy_steps, bool is_player) {
    if (BallsGUI* row = playerBallsGui.get()) row->SetCurrentCounter(player_steps, is_player);
    if (BallsGUI* row = enemyBallsGui.get()) row->SetCurrentCounter(enemy_steps, !is_player);
}

// The plates are not laid out here: every spell aims at the origin.
Vec3 Gui_DuelPanel::GetAvatarCenter(bool /*is_player*/) const {
    return Vec3{};
}

Vec3 Gui_DuelPanel::GetPoweupPanelCenter(bool /*is_player*/) const {
    return Vec3{};
}

Vec3 Gui_DuelPanel::GetBallsCenter(bool /*is_player*/) const {
    return Vec3{};
}

void Gui_DuelPanel::DoReposition(float left, float right) {
    if (Transform* p = transform().Find("Player Panel")) {
        Vec3 at = p->position();
        at.x = left;
        p->SetPosition(at);
    }
    if (right == 0) return;
    if (Transform* e = transform().Find("Enemy Panel")) {
        Vec3 at = e->position();
        at.x = right;
        e->SetPosition(at);
    }
}

} // namespace bd
