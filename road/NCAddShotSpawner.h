#pragma once

#include "engine/core/Ref.h"
#include "road/NestedCollapseSpawner.h"

#include <cstdint>

namespace bd {

class DuelComponent;

// Extra shots in a duel for a chain of collapses, for either side or only one.
class NCAddShotSpawner final : public NestedCollapseSpawner {
    BD_TYPE(NCAddShotSpawner, NestedCollapseSpawner)

public:
    enum class TARGET_SIDE : int32_t { BOTH = 0, ENEMY = 1, PLAYER = 2 };

    NCAddShotSpawner() = default;

    // Takes the duel component; logs "For NCAddShotSpawner need DuelComponent" without one.
    void Awake() override;
    // The chain's side gets `count` shots when `AddsShotsFor` it.
    void Spawn(int count, bool is_player, int overal_collapsed_balls) override;
    // BOTH rewards either side, PLAYER only the player, ENEMY only the opponent.
    bool AddsShotsFor(bool is_player) const;

    TARGET_SIDE targetSide = TARGET_SIDE::BOTH;
    Ref<DuelComponent> dc;
};

} // namespace bd
