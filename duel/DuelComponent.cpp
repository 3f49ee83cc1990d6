#include "duel/DuelComponent.h"

#include "duel/DuelSystem.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "road/SplinePath.h"

namespace bd {

Ref<DuelComponent> DuelComponent::instance;

DuelComponent::DuelComponent() = default;
DuelComponent::~DuelComponent() = default;

void DuelComponent::Awake() {
    instance = this;
}

void DuelComponent::Start() {
    if (!guiPanel.alive()) guiPanel = World::FindObjectOfType<Gui_DuelPanel>();
}

void DuelComponent::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void DuelComponent::ApplyLevelResize(const Rect& playZone) {
    const float k = playZone.width / 1440.0f;
    const Vec3 shift(playZone.center().x, 0, 0);
    for (SplinePath* piece : World::FindObjectsOfType<SplinePath>()) {
        piece->oldLen = piece->spline.GetLength();
        Transform& t = piece->transform();
        Vec3 scale = t.localScale();
        scale.x *= k;
        t.SetLocalScale(scale);
        t.SetPosition(t.position() + shift);
        piece->CommitToSpline();
        if (piece->oldLen > 0) {
            const float ratio = piece->spline.GetLength() / piece->oldLen;
            piece->rollout_marker *= ratio;
            piece->nearhole_marker *= ratio;
        }
    }
}

float DuelComponent::GetSplinePathLen() const {
    const SplinePath* piece = World::FindObjectOfType<SplinePath>();
    return piece ? piece->spline.GetLength() : 0.0f;
}

// A duel win pays no crystals.
int DuelComponent::CalcWinReward(int /*levelCrystals*/, int /*playerSteps*/) {
    return 0;
}

void DuelComponent::CheckLevelEnd() {}

void DuelComponent::ForceLevelEnd(bool win_player) {
    if (player_steps_used == 0)
        player_steps_used = 1111; // a forced end with no step counts as the worst result
    if (system) (win_player ? system->enemy : system->player).rpg_params.life = 0;
    need_update_gui = true;
    CheckLevelEnd();
}

void DuelComponent::ForceLevelEndBothDied() {
    if (player_steps_used == 0) player_steps_used = 1111;
    if (system) {
        system->player.rpg_params.life = 0;
        system->enemy.rpg_params.life = 0;
    }
    need_update_gui = true;
    CheckLevelEnd();
}

Routine DuelComponent::GivePlayerChance() {
    co_return;
}

void DuelComponent::InitGameResolition() {
    splineLenBeforeScale = GetSplinePathLen();
}

void DuelComponent::OnPlayerRocketChanged() {}

void DuelComponent::OnPlayerRocketChangedMulti() {}

void DuelComponent::StartAi() {}

// These duel rules give a chosen bonus no effect of their own.
void DuelComponent::OnSelectBonus(BONUS /*bonus*/) {}

void DuelComponent::ShowBallsInfoAndRocketSelect() {}

Personage* DuelComponent::GetPlayerInfo() {
    DuelComponent* duel = instance.get();
    return duel && duel->system ? &duel->system->player : nullptr;
}

void DuelComponent::SetShootCounter(int value) {
    if (value != _shootCounter) need_update_gui = true;
    _shootCounter = value;
}

} // namespace bd
