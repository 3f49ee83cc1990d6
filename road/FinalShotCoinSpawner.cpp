/*
 * Turns the collapses that follow the player's last duel shot into coins. The base class calls
 * OnNextCollapse for each collapse, and the coins start from the positions the watcher recorded
 * for that collapse.
 */
#include "road/FinalShotCoinSpawner.h"

#include "duel/DuelComponent.h"
#include "engine/log/Log.h"
#include "level/KobkobLevel.h"
#include "road/Bonus.h"
#include "road/NestedCollapseWatcher.h"

namespace bd {

void FinalShotCoinSpawner::Start() {
    dc = DuelComponent::instance;
    if (!dc.alive()) Log::Error("Need DuelComponent.", this);
}

void FinalShotCoinSpawner::OnNextCollapse(int /*collapse_count*/, bool is_player,
                                          int /*overal_collapsed_balls*/) {
    const DuelComponent* duel = dc.get();
    // Without a duel component nothing is thrown; with one, the shot counter must have reached 0.
    if (!is_player || !duel || duel->shootCounter() != 0) return;
    const NestedCollapseWatcher* watcher = ncw.get();
    KobkobLevel* level = KobkobLevel::instance.get();
    if (watcher && level) level->ThrowCoins(watcher->lastCollapsePositions, COINT_TYPE::COIN);
}

} // namespace bd
