#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

// The level's ball manager: the parent of every ball. Only the members used so far.
class BallManager final : public Component {
    BD_TYPE(BallManager, Component)

public:
    BallManager() = default;

    static Ref<BallManager> instance;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace bd
