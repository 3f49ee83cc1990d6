#pragma once

#include "engine/core/Ref.h"
#include "road/NestedCollapseSpawner.h"

namespace bd {

class DuelComponent;

// After the player's last shot of a duel turn, one coin per ball of every collapse that
// follows.
class FinalShotCoinSpawner final : public NestedCollapseSpawner {
    BD_TYPE(FinalShotCoinSpawner, NestedCollapseSpawner)

public:
    FinalShotCoinSpawner() = default;

    // Takes the duel component; logs "Need DuelComponent." without one.
    void Start() override;
    void OnNextCollapse(int collapse_count, bool is_player, int overal_collapsed_balls) override;

    Ref<DuelComponent> dc;
};

} // namespace bd
