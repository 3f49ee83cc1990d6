/*
 * Rewards a finished chain of collapses with extra duel shots. The base class works out the count
 * and calls Spawn, which filters by side and hands the shots to the spell instance reached through
 * the duel's panel.
 */
#include "road/NCAddShotSpawner.h"

#include "duel/DuelComponent.h"
#include "duel/SpellInstance.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/log/Log.h"

namespace bd {

void NCAddShotSpawner::Awake() {
    dc = DuelComponent::instance;
    if (!dc.alive()) Log::Error("For NCAddShotSpawner need DuelComponent", this);
}

bool NCAddShotSpawner::AddsShotsFor(bool is_player) const {
    if (targetSide == TARGET_SIDE::ENEMY && is_player) return false;
    if (targetSide == TARGET_SIDE::PLAYER && !is_player) return false;
    return true;
}

void NCAddShotSpawner::Spawn(int count, bool is_player, int /*overal_collapsed_balls*/) {
    if (!AddsShotsFor(is_player)) return;
    const DuelComponent* duel = dc.get();
    const Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
    // If the duel, its panel or the spell instance is absent, the reward is dropped silently.
    if (SpellInstance* spells = panel ? panel->spellInstance.get() : nullptr)
        spells->AddShots(is_player, count);
}

} // namespace bd
