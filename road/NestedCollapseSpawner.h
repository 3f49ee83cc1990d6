#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

namespace bd {

class NestedCollapseWatcher;

// Base of the reactions to chains of collapses, placed beside the watcher on its object:
// hears every collapse of a chain and, at the chain's end, spawns a count derived from the
// chain's length.
class NestedCollapseSpawner : public Component {
    BD_TYPE(NestedCollapseSpawner, Component)

public:
    NestedCollapseSpawner() = default;

    // Takes the watcher on this object and listens to it.
    void OnEnable() override;
    void OnDisable() override;

    // After every collapse of a chain.
    virtual void OnNextCollapse(int collapse_count, bool is_player, int overal_collapsed_balls);
    // At the chain's end, with the derived count.
    virtual void Spawn(int count, bool is_player, int overal_collapsed_balls);

    // Nothing below `minTriggerCollapses`; else `spawnCountsForCollapses`, or for −1
    // (collapse_count − minTriggerCollapses) / countsStepMultiplier + 1 (a multiplier of 0
    // counts 0 for the quotient).
    void OnNestedCollapseEnd(int collapse_count, bool is_player, int overal_collapsed_balls);
    // The count a chain of `collapse_count` collapses spawns; 0 below the trigger.
    int CountForCollapses(int collapse_count) const;

    int minTriggerCollapses = 1;
    int spawnCountsForCollapses = -1;
    int countsStepMultiplier = 1;
    Ref<NestedCollapseWatcher> ncw;

private:
    EventSubscription endSub_;
    EventSubscription nextSub_;
};

} // namespace bd
