#pragma once

#include "editor/AIBonusParams.h"
#include "engine/core/Component.h"

#include <optional>

namespace bd {

// The AI opponent's periodic bonuses, on its launcher.
class AIBonuses final : public Component {
    BD_TYPE(AIBonuses, Component)

public:
    AIBonuses() = default;

    // Checks both bonuses, sets up their icons and starts their countdowns; called after the
    // level's data is loaded.
    void InitBonuses();

    // The two periodic bonuses, each possibly absent; a launcher replacement carries them over.
    std::optional<AIBonusParams> aiBonus1;
    std::optional<AIBonusParams> aiBonus2;
};

} // namespace bd
