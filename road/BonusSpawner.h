#pragma once

#include "road/SpawnerBase.h"

#include <vector>

namespace bd {

enum class BONUS_TYPE : int32_t;

// Throws a bonus ball of a kind drawn from its list.
class BonusSpawner final : public SpawnerBase {
    BD_TYPE(BonusSpawner, SpawnerBase)

public:
    BonusSpawner() = default;

    bool IsEmpty() override { return collapseBonuses.empty(); }
    // A bonus ball without a colour at `spawn_pos`, thrown.
    void Spawn(const std::vector<Ball*>& balls, Vec3 spawn_pos) override;

    std::vector<BONUS_TYPE> collapseBonuses;
};

} // namespace bd
