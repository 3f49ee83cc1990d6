/*
 * Start settles which side the launcher belongs to and subscribes to spell casts; OnSpellCast
 * filters them by side, moment and spell type before spawning the effect. The subscription lasts
 * until OnDestroy.
 */
#include "level/SpellCastFX.h"

#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/SFXManager.h"

namespace bd {

void SpellCastFX::Start() {
    const Rocket* rocket = gameObject()->GetComponentInParent<Rocket>();
    // With a rocket manager, being its player launcher decides; without one, player_control does.
    // No Rocket among the parents counts as the opponent's side.
    if (RocketManager::IsInstanced())
        isPlayerRocket = rocket && RocketManager::instance()->GetRocket(true) == rocket;
    else
        isPlayerRocket = rocket && rocket->player_control;
    spellCastSub_ =
        LogicEvents::OnSpellCast.Add([this](bool is_player, const Spell& spell, Vec3 from, bool after) {
            OnSpellCast(is_player, spell, from, after);
        });
}

void SpellCastFX::OnDestroy() {
    spellCastSub_.Reset();
}

void SpellCastFX::OnSpellCast(bool is_player, const Spell& spell, Vec3 fromPos, bool afterBallCollapse) {
    if (is_player != isPlayerRocket || !afterBallCollapse || spell.type != targetSpell) return;
    const GameObject* at = spawnPos.get();
    SFXManager::CreateFX(fxPrefab, at ? at->transform().position() : fromPos);
}

} // namespace bd
