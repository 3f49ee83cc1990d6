/*
 * Rewards the player's chain of collapses in single-player games. Spawn gets the amount from
 * CalcReward, passes it through GameManager::ChangeCoins, then has ThrowCoins throw that many
 * coins. The throws need the collapse watcher, its positions and a current level; without them the
 * coins are not thrown.
 */
#include "road/CoinsCollapseSpawner.h"

#include "duel/DuelComponent.h"
#include "engine/log/Log.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "level/KobkobLevel.h"
#include "road/Bonus.h"
#include "road/NestedCollapseWatcher.h"

#include <algorithm>

namespace bd {

void CoinsCollapseSpawner::Start() {
    dc = DuelComponent::instance;
    if (!dc.alive()) Log::Error("Need DuelComponent.", this);
}

int CoinsCollapseSpawner::CalcReward(int count, int overal_collapsed_balls) const {
    if (collapsePrices.empty() || count < 1) return 0;
    // Longer chains reuse the last row: with 3 rows, a count of 1 takes row 0 and a count of 5
    // takes row 2.
    const size_t row = std::min(static_cast<size_t>(count - 1), collapsePrices.size() - 1);
    const CollapsePrice& price = collapsePrices[row];
    // A price of 10 with a factor of 0.5 and 7 balls gives 10 + 3 = 13.
    return price.price + static_cast<int>(price.ballsFactor * static_cast<float>(overal_collapsed_balls));
}

void CoinsCollapseSpawner::Spawn(int count, bool is_player, int overal_collapsed_balls) {
    if (GameManager::IsMutliPlayerGame() || !is_player) return;
    int coins = CalcReward(count, overal_collapsed_balls);
    int sapphires = 0;
    int diamonds = 0;
    GameManager::ChangeCoins(coins, sapphires, diamonds);
    ThrowCoins(COINT_TYPE::COIN, coins);
    ThrowCoins(COINT_TYPE::SAPPHIRE, sapphires);
    ThrowCoins(COINT_TYPE::DIAMOND, diamonds);
}

void CoinsCollapseSpawner::ThrowCoins(COINT_TYPE coin_type, int n) {
    NestedCollapseWatcher* watcher = ncw.get();
    if (!watcher) return;
    // A reference, so the shuffle reorders the watcher's own list.
    std::vector<Vec3>& positions = watcher->lastCollapsePositions;
    // Each kind comes out of one randomly chosen ball.
    ExtensionMethods::Shuffle(positions);
    KobkobLevel* level = KobkobLevel::instance.get();
    if (!level || positions.empty()) return;
    for (int i = 0; i < n; ++i)
        level->ThrowCoinFrom(positions.front(), coin_type);
}

} // namespace bd
