#pragma once

#include "engine/core/Component.h"

namespace bd {

// A side's portrait on the duel panel.
class AvatarIcon final : public Component {
    BD_TYPE(AvatarIcon, Component)

public:
    AvatarIcon() = default;

    // Shows the frame behind the portrait and mirrors portraits that face the wrong way.
    void UpdateFone();
};

} // namespace bd
