#pragma once

#include "road/NestedCollapseSpawner.h"

namespace bd {

// Plain coins from the balls of every collapse of the player's chains, once the chain is
// long enough.
class NCCoinSpawner final : public NestedCollapseSpawner {
    BD_TYPE(NCCoinSpawner, NestedCollapseSpawner)

public:
    NCCoinSpawner() = default;

    void OnNextCollapse(int collapse_count, bool is_player, int overal_collapsed_balls) override;

    int minCollapseForSpawn = 1;
};

} // namespace bd
