#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// A side's portrait on the duel panel.
class AvatarIcon final : public Component {
    BD_TYPE(AvatarIcon, Component)

public:
    AvatarIcon() = default;

    // Shows the frame behind the portrait and mirrors portraits that face the wrong way.
    void UpdateFone();

    // The portrait shown: a frame of the avatars atlas; a new duel panel takes it from the old one.
    std::string sprite;
};

} // namespace bd
