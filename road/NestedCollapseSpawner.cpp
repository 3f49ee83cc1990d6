/*
 * Connects reaction components to the collapse watcher on the same object. While enabled, a
 * component receives each collapse through OnNextCollapse, and the end of a chain through
 * OnNestedCollapseEnd, which converts the chain length to a count and calls Spawn.
 */
#include "road/NestedCollapseSpawner.h"

#include "engine/core/GameObject.h"
#include "road/NestedCollapseWatcher.h"

namespace bd {

void NestedCollapseSpawner::OnEnable() {
    ncw = Ref<NestedCollapseWatcher>(GetComponent<NestedCollapseWatcher>());
    NestedCollapseWatcher* watcher = ncw.get();
    if (!watcher) return;
    endSub_ = watcher->OnCollapseEnd.Add(
        [this](int count, bool player, int balls) { OnNestedCollapseEnd(count, player, balls); });
    nextSub_ = watcher->OnNextCollapse.Add(
        [this](int count, bool player, int balls) { OnNextCollapse(count, player, balls); });
}

void NestedCollapseSpawner::OnDisable() {
    // The handlers capture this component, so they must be detached before it goes away.
    endSub_.Reset();
    nextSub_.Reset();
}

// Both hooks do nothing by default, so a subclass overrides just the one it needs.
void NestedCollapseSpawner::OnNextCollapse(int /*collapse_count*/, bool /*is_player*/,
                                           int /*overal_collapsed_balls*/) {}

void NestedCollapseSpawner::Spawn(int /*count*/, bool /*is_player*/, int /*overal_collapsed_balls*/) {}

int NestedCollapseSpawner::CountForCollapses(int collapse_count) const {
    if (collapse_count < minTriggerCollapses) return 0;
    if (spawnCountsForCollapses != -1) return spawnCountsForCollapses;
    // With a trigger of 3 and a multiplier of 2, a chain of 8 gives 5 / 2 = 2, plus 1, so 3.
    const int quotient =
        countsStepMultiplier == 0 ? 0 : (collapse_count - minTriggerCollapses) / countsStepMultiplier;
    return quotient + 1;
}

void NestedCollapseSpawner::OnNestedCollapseEnd(int collapse_count, bool is_player,
                                                int overal_collapsed_balls) {
    if (collapse_count < minTriggerCollapses) return;
    Spawn(CountForCollapses(collapse_count), is_player, overal_collapsed_balls);
}

} // namespace bd
