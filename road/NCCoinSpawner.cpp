/*
 * Throws coins for the player's collapses as they happen, without waiting for the chain to end.
 */
#include "road/NCCoinSpawner.h"

#include "level/BaseLevel.h"
#include "road/Bonus.h"
#include "road/NestedCollapseWatcher.h"

namespace bd {

void NCCoinSpawner::OnNextCollapse(int collapse_count, bool is_player, int /*overal_collapsed_balls*/) {
    // With a minimum of 3, the first two collapses of a chain give nothing.
    if (!is_player || collapse_count < minCollapseForSpawn) return;
    const NestedCollapseWatcher* watcher = ncw.get();
    BaseLevel* level = BaseLevel::instance.get();
    if (!watcher || !level) return;
    level->ThrowCoins(watcher->lastCollapsePositions, COINT_TYPE::COIN);
}

} // namespace bd
