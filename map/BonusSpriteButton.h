#pragma once

#include "engine/core/Component.h"
#include "profile/BONUS.h"

namespace bd {

// One button of the level's bonus bar.
class BonusSpriteButton final : public Component {
    BD_TYPE(BonusSpriteButton, Component)

public:
    // The bonus the button uses.
    BONUS bonus = BONUS::NONE;
};

} // namespace bd
