#pragma once

#include "engine/core/Component.h"

namespace bd {

// The AI opponent's periodic bonuses, on its launcher.
class AIBonuses final : public Component {
    BD_TYPE(AIBonuses, Component)

public:
    AIBonuses() = default;

    // Checks both bonuses, sets up their icons and starts their countdowns; called after the
    // level's data is loaded.
    void InitBonuses();
};

} // namespace bd
