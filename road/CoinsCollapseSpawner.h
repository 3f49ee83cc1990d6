#pragma once

#include "engine/core/Ref.h"
#include "road/NestedCollapseSpawner.h"

#include <cstdint>
#include <vector>

namespace bd {

class DuelComponent;
enum class COINT_TYPE : int32_t;

// One row of a chain's price table.
struct CollapsePrice {
    int32_t price = 0;
    float ballsFactor = 0;
};

// At the end of the player's chain of collapses, throws coins, sapphires and diamonds worth
// the chain's price from the balls of the last collapse.
class CoinsCollapseSpawner final : public NestedCollapseSpawner {
    BD_TYPE(CoinsCollapseSpawner, NestedCollapseSpawner)

public:
    CoinsCollapseSpawner() = default;

    // Takes the duel component; logs "Need DuelComponent." without one.
    void Start() override;
    void Spawn(int count, bool is_player, int overal_collapsed_balls) override;

    // Row min(count − 1, rows − 1): its price + ⌊ballsFactor × balls⌋ (towards zero); 0
    // without rows or for a count below 1.
    int CalcReward(int count, int overal_collapsed_balls) const;
    // Shuffles the last collapse's positions, then throws `n` coins of that kind from the first.
    void ThrowCoins(COINT_TYPE coin_type, int n);

    Ref<DuelComponent> dc;
    std::vector<CollapsePrice> collapsePrices;
};

} // namespace bd
